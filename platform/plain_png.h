#pragma once
// A fast reader for plain PNG files: 8-bit RGBA or RGB, not interlaced, with no chunk that
// changes the colours (palette, transparency key, gamma, colour space). Every picture the
// game ships is one. Inflating is most of a PNG's decode, and libdeflate inflates these
// several times faster than the zlib under libpng, which matters at each scene switch.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/image.h"
#include "platform/picture_limits.h"

namespace plat {

// The picture, with exactly the pixels libpng gives as RGBA; nullopt when the file is not
// plain or anything about it is doubtful (a bad checksum, a short or long stream), so that
// libpng gives its own verdict on it.
std::optional<std::shared_ptr<Image>> decodePlainPng(std::string_view bytes);

}  // namespace plat
