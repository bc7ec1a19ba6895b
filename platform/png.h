#pragma once
// PNG files to and from RGBA images (libpng).
#include <string>

#include "platform/image.h"

namespace plat {

// Decodes a PNG file; nothing when the file is missing or not a PNG.
ImagePtr decodePngFile(const std::string& path);
// Decodes PNG bytes held in memory.
ImagePtr decodePng(const std::string& bytes);
// Writes an image as a PNG file; false on failure.
bool writePngFile(const std::string& path, const Image& image);

}  // namespace plat
