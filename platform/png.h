#pragma once
// PNG files to and from RGBA images (libpng).
#include <string>

#include "platform/image.h"

namespace plat {

// Decodes a PNG file; nothing when the file is missing or will not decode, with the cause in
// `fault` when given.
std::shared_ptr<Image> decodePngFile(const std::string& path, std::string* fault = nullptr);
// Decodes PNG bytes held in memory; nothing when they will not decode (no PNG, a header beyond
// the picture bound, damaged data, no memory for the pixels), with the cause in `fault` when
// given. Never throws: no file can end the game.
std::shared_ptr<Image> decodePng(const std::string& bytes, std::string* fault = nullptr);
// A picture of the size the file's header gives, decoded when its pixels are first read (a
// file that then fails to decode reads as transparent, its cause in the picture's fault); null
// when the bytes do not begin as a PNG or their header is beyond the picture bound.
std::shared_ptr<Image> undecodedPng(std::shared_ptr<const std::string> bytes);
// Writes an image as a PNG file; false on failure.
bool writePngFile(const std::string& path, const Image& image);

}  // namespace plat
