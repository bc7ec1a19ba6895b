#pragma once
// The one bound on a picture's size, checked on a PNG file's header before any reader (ours or
// libpng) allocates for its pixels: a damaged or hostile header must not make the game ask the
// system for gigabytes, nor end it when the system says no.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scale_mode.h"

namespace plat {

// Ten stages wide or high at most: no room, strip or font sheet of the game comes near it.
inline constexpr std::uint32_t kMaxPictureSide = 10 * kStageWidth;
// Sixteen stages' worth of pixels (24 MB decoded): more than the stage can show at once many
// times over, and little enough that several decoding at a switch stay harmless.
inline constexpr std::uint64_t kMaxPicturePixels = 16 * std::uint64_t(kStageWidth) * kStageHeight;
// No deflate stream grows by more than this factor: a header asking for more pixel bytes than
// its file could hold is damaged.
inline constexpr std::uint64_t kMaxInflation = 1032;

// True when the bytes begin with the PNG signature.
bool hasPngSignature(std::string_view bytes);

// Why a file with these bytes is not taken as a PNG picture ("it claims 1000000 x 1000000
// pixels ..."); empty when its signature and header are sound and within the bound, and every
// chunk fits in the file. Reads no chunk's contents but the header's.
std::string pngHeaderFault(std::string_view bytes);

// The same bound on a picture of any kind once its size is known; empty when it is within.
std::string pictureSizeFault(std::uint64_t width, std::uint64_t height);

}  // namespace plat
