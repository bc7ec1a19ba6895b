#include "platform/plain_png.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace plat {

namespace {

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

bool is(const unsigned char* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

// Chunks that say nothing about the pixels; any other one sends the file to libpng.
bool harmless(const unsigned char* type) {
    for (const char* name : {"pHYs", "tEXt", "zTXt", "iTXt", "tIME"})
        if (is(type, name)) return true;
    return false;
}

unsigned paeth(unsigned a, unsigned b, unsigned c) {
    const int p = int(a) + int(b) - int(c);
    const int pa = std::abs(p - int(a)), pb = std::abs(p - int(b)), pc = std::abs(p - int(c));
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes one row's filter in place; `prior` is the row above, already undone (zeros for the
// first). False for a filter type PNG does not have.
bool unfilter(unsigned type, std::uint8_t* row, const std::uint8_t* prior, size_t length,
              size_t bpp) {
    switch (type) {
        case 0:
            return true;
        case 1:
            for (size_t i = bpp; i < length; ++i) row[i] = std::uint8_t(row[i] + row[i - bpp]);
            return true;
        case 2:
            for (size_t i = 0; i < length; ++i) row[i] = std::uint8_t(row[i] + prior[i]);
            return true;
        case 3:
            for (size_t i = 0; i < bpp; ++i) row[i] = std::uint8_t(row[i] + (prior[i] >> 1));
            for (size_t i = bpp; i < length; ++i)
                row[i] = std::uint8_t(row[i] + ((unsigned(row[i - bpp]) + prior[i]) >> 1));
            return true;
        case 4:
            for (size_t i = 0; i < bpp; ++i) row[i] = std::uint8_t(row[i] + prior[i]);
            for (size_t i = bpp; i < length; ++i)
                row[i] = std::uint8_t(row[i] + paeth(row[i - bpp], prior[i], prior[i - bpp]));
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<std::shared_ptr<Image>> decodePlainPng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || std::memcmp(data, kSignature, 8) != 0) return std::nullopt;

    std::uint32_t width = 0, height = 0;
    size_t channels = 0;
    std::string stream;  // the IDAT chunks' contents, joined
    bool sawHeader = false, sawData = false, dataEnded = false, sawEnd = false;
    for (size_t at = 8; !sawEnd;) {
        if (bytes.size() - at < 12) return std::nullopt;
        const std::uint32_t length = bigEndian(data + at);
        const unsigned char* type = data + at + 4;
        if (length > bytes.size() - at - 12) return std::nullopt;
        const unsigned char* body = data + at + 8;
        const std::uint32_t crc = bigEndian(body + length);
        if (std::uint32_t(libdeflate_crc32(0, type, length + 4)) != crc) return std::nullopt;
        at += 12 + size_t(length);

        if (!sawHeader) {
            // The header comes first, once, with 8-bit RGB (2) or RGBA (6), methods 0, and no
            // interlacing.
            if (!is(type, "IHDR") || length != 13) return std::nullopt;
            width = bigEndian(body);
            height = bigEndian(body + 4);
            if (!pictureSizeFault(width, height).empty()) return std::nullopt;
            if (body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[10] != 0 || body[11] != 0 ||
                body[12] != 0)
                return std::nullopt;
            channels = body[9] == 6 ? 4 : 3;
            sawHeader = true;
        } else if (is(type, "IDAT")) {
            if (dataEnded) return std::nullopt;  // image data in two runs
            stream.append(reinterpret_cast<const char*>(body), length);
            sawData = true;
        } else if (is(type, "IEND")) {
            if (length != 0) return std::nullopt;
            sawEnd = true;
        } else if (harmless(type)) {
            if (sawData) dataEnded = true;
        } else {
            return std::nullopt;
        }
    }
    if (!sawData) return std::nullopt;

    const size_t stride = size_t(width) * channels;
    const std::uint64_t filtered = std::uint64_t(height) * (stride + 1);
    if (filtered > std::uint64_t(stream.size()) * kMaxInflation) return std::nullopt;
    // RGBA rows are inflated straight into the picture's own buffer, a byte a row longer, and
    // moved down to their places as they are undone: no second picture-sized buffer, which
    // matters with several pictures decoding at once.
    std::shared_ptr<Image> image;
    std::unique_ptr<std::uint8_t[]> rgbRows;
    std::uint8_t* inflated = nullptr;
    if (channels == 4) {
        image = Image::makeForDecode(int(width), int(height), size_t(height));
        inflated = image->rgba.data();
    } else {
        rgbRows = std::make_unique_for_overwrite<std::uint8_t[]>(size_t(filtered));
        inflated = rgbRows.get();
    }
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater) return std::nullopt;
    size_t read = 0, written = 0;
    const libdeflate_result result = libdeflate_zlib_decompress_ex(
        inflater, stream.data(), stream.size(), inflated, size_t(filtered), &read, &written);
    libdeflate_free_decompressor(inflater);
    // Exactly the rows the header promises, and nothing after the stream.
    if (result != LIBDEFLATE_SUCCESS || read != stream.size() || written != filtered)
        return std::nullopt;

    std::vector<std::uint8_t> zeros(stride, 0);
    const std::uint8_t* prior = zeros.data();
    if (channels == 4) {
        // Row y moves from y * (stride + 1) + 1 down to y * stride: never onto a row not yet
        // read, nor onto the row above, which is already in its place.
        std::uint8_t* out = image->rgba.data();
        for (size_t y = 0; y < height; ++y) {
            const unsigned filter = inflated[y * (stride + 1)];
            std::uint8_t* row = out + y * stride;
            std::memmove(row, inflated + y * (stride + 1) + 1, stride);
            if (!unfilter(filter, row, prior, stride, 4)) return std::nullopt;
            prior = row;
        }
        image->rgba.resize(size_t(width) * height * 4);
        return image;
    }
    // RGB: undone in place in the inflated rows, then spread to RGBA with full alpha.
    image = Image::makeForDecode(int(width), int(height));
    for (size_t y = 0; y < height; ++y) {
        std::uint8_t* in = inflated + y * (stride + 1);
        if (!unfilter(in[0], in + 1, prior, stride, 3)) return std::nullopt;
        prior = in + 1;
        std::uint8_t* row = image->rgba.data() + y * size_t(width) * 4;
        for (size_t x = 0; x < width; ++x) {
            row[x * 4] = in[1 + x * 3];
            row[x * 4 + 1] = in[2 + x * 3];
            row[x * 4 + 2] = in[3 + x * 3];
            row[x * 4 + 3] = 255;
        }
    }
    return image;
}

}  // namespace plat
