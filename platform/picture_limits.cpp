/*
 * Judges a picture by its claimed size and a PNG file by its raw bytes, without decoding any
 * pixels. Each check returns the reason for refusal as text, and an empty string means it passed.
 * The PNG checks run in a fixed order, because each reads bytes or uses values that the ones
 * before it have proved present and in range.
 */
#include "platform/picture_limits.h"

namespace plat {

namespace {
// Returns 64 bits so that callers can add to or multiply a full 32-bit field without wrapping;
// four bytes must be readable at `p`.
std::uint64_t bigEndian(const unsigned char* p) {
    return std::uint64_t(p[0]) << 24 | std::uint64_t(p[1]) << 16 | std::uint64_t(p[2]) << 8 |
           std::uint64_t(p[3]);
}

// Bits a pixel for a valid pair of depth and colour type; 0 for any other pair.
unsigned bitsPerPixel(unsigned depth, unsigned colour) {
    const bool lowDepth = depth == 1 || depth == 2 || depth == 4;
    const bool wide = depth == 8 || depth == 16;
    switch (colour) {
        case 0:  // grey
            return lowDepth || wide ? depth : 0;
        case 3:  // palette
            return lowDepth || depth == 8 ? depth : 0;
        case 2:  // RGB
            return wide ? 3 * depth : 0;
        case 4:  // grey and alpha
            return wide ? 2 * depth : 0;
        case 6:  // RGBA
            return wide ? 4 * depth : 0;
        default:
            return 0;
    }
}
}  // namespace

std::string pictureSizeFault(std::uint64_t width, std::uint64_t height) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width == 0 || height == 0) return "its size is " + size;
    // The sides are tested first, so the product is only computed for sides within the bound.
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels)
        return "it claims " + size + ", more than a picture may have (" +
               std::to_string(kMaxPictureSide) + " a side, " + std::to_string(kMaxPicturePixels) +
               " in all)";
    return {};
}

bool hasPngSignature(std::string_view bytes) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    return bytes.size() >= 8 && bytes.compare(0, 8, std::string_view(kSignature, 8)) == 0;
}

std::string pngHeaderFault(std::string_view bytes) {
    if (!hasPngSignature(bytes)) return "it is no PNG file";
    // 33 bytes are the signature (8), then the IHDR chunk's length (4), type (4), contents (13)
    // and CRC (4).
    if (bytes.size() < 33 || bytes.compare(12, 4, "IHDR") != 0 ||
        bigEndian(reinterpret_cast<const unsigned char*>(bytes.data()) + 8) != 13)
        return "its PNG header is missing or cut";
    const auto* h = reinterpret_cast<const unsigned char*>(bytes.data()) + 16;
    const std::uint64_t width = bigEndian(h), height = bigEndian(h + 4);
    if (std::string size = pictureSizeFault(width, height); !size.empty()) return size;
    const unsigned bits = bitsPerPixel(h[8], h[9]);
    if (bits == 0)
        return "its header gives depth " + std::to_string(h[8]) + " with colour type " +
               std::to_string(h[9]);
    // Every row starts with its filter byte; an interlaced file holds a little more, never less.
    const std::uint64_t filtered = ((width * bits + 7) / 8 + 1) * height;
    // A row is rounded up to whole bytes: 10 pixels of 1 bit take 2 bytes plus the filter byte, so
    // 10 such rows need 30.
    if (filtered > std::uint64_t(bytes.size()) * kMaxInflation)
        return "its header claims " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, more than its " + std::to_string(bytes.size()) + " bytes could hold";
    // libpng allocates a chunk's length before it finds the file too short for it.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // `at` never passes the end, so the subtraction cannot wrap. The walk stops at IEND or when
    // fewer than 8 bytes are left.
    for (size_t at = 8; bytes.size() - at >= 8;) {
        const std::uint64_t length = bigEndian(data + at), left = bytes.size() - at - 8;
        // The extra 4 bytes are the chunk's CRC, which must fit too but is not verified here.
        if (length + 4 > left)
            return "it is cut: a chunk claims " + std::to_string(length) + " bytes where " +
                   std::to_string(left) + " are left";
        if (std::string_view(bytes.data() + at + 4, 4) == "IEND") break;
        // Skips length, type, contents and CRC: the 13-byte header chunk moves `at` from 8 to 33.
        at += 12 + size_t(length);
    }
    return {};
}

}  // namespace plat
