#pragma once
// PNG encoding of a canvas (8-bit RGBA, no time or text chunks, so equal pictures give equal
// files).
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace assetgen {

std::vector<std::uint8_t> encodePng(const Canvas& canvas);

}  // namespace assetgen
