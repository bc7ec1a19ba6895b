#pragma once
// PNG files to and from RGBA images (libpng).
#include <string>

#include "platform/image.h"

namespace plat {

// Decodes a PNG file; nothing when the file is missing or not a PNG.
std::shared_ptr<Image> decodePngFile(const std::string& path);
// Decodes PNG bytes held in memory.
std::shared_ptr<Image> decodePng(const std::string& bytes);
// True when the bytes begin as a PNG does: its signature, then its header chunk. Cheap: nothing
// is decoded.
bool hasPngHeader(const std::string& bytes);
// A picture of the size the file's header gives, decoded when its pixels are first read (a
// file that then fails to decode reads as transparent); null when the bytes do not begin as a
// PNG or their header asks for more pixels than the file could hold.
std::shared_ptr<Image> undecodedPng(std::shared_ptr<const std::string> bytes);
// Writes an image as a PNG file; false on failure.
bool writePngFile(const std::string& path, const Image& image);

}  // namespace plat
