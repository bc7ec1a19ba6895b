/*
 * Decodes PNG bytes in stages: the header is checked against the picture bound, the plain reader
 * tries next, and libpng takes whatever that reader declines. Decoding at once and decoding later
 * share the header check, so an oversized header is refused before any pixels are allocated. A
 * failed allocation while decoding becomes a fault text. Writing uses the same simplified libpng
 * interface, with RGBA pixels.
 */
#include "platform/png.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "platform/picture_limits.h"
#include "platform/plain_png.h"
#include "platform/whole_file.h"

namespace plat {

namespace {
std::shared_ptr<Image> finishRead(png_image& img, std::string& fault) {
    img.format = PNG_FORMAT_RGBA;
    std::shared_ptr<Image> out;
    try {
        // libpng writes every byte of the buffer: no need to clear it first.
        out = Image::makeForDecode(int(img.width), int(img.height));
    } catch (const std::bad_alloc&) {
        // The exception leaves before the read is finished, so what libpng attached to img has to
        // be freed here. The rethrow lets decodeWithFault name the cause.
        png_image_free(&img);
        throw;
    }
    // A row stride of 0 means rows packed without padding, width * 4 bytes each, as Image holds
    // them.
    if (!png_image_finish_read(&img, nullptr, out->rgba.data(), 0, nullptr)) {
        fault = std::string("its data is damaged (") + img.message + ")";
        png_image_free(&img);
        return nullptr;
    }
    return out;
}

std::shared_ptr<Image> decodeWithFault(const std::string& bytes, std::string& fault) {
    // The bound comes first: libpng would allocate whatever the header claims.
    fault = pngHeaderFault(bytes);
    if (!fault.empty()) return nullptr;
    try {
        if (auto plain = decodePlainPng(bytes)) return *plain;
        png_image img;
        // The simplified interface wants the structure zeroed and its version set before the first
        // call.
        std::memset(&img, 0, sizeof img);
        img.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
            fault = std::string("it will not decode (") + img.message + ")";
            return nullptr;
        }
        return finishRead(img, fault);
    } catch (const std::bad_alloc&) {
        fault = "there is no memory for its pixels";
        return nullptr;
    }
}
}  // namespace

std::shared_ptr<Image> decodePngFile(const std::string& path, std::string* fault) {
    auto bytes = readWholeFile(path);
    if (!bytes) {
        if (fault) *fault = "it cannot be read";
        return nullptr;
    }
    return decodePng(*bytes, fault);
}

std::shared_ptr<Image> decodePng(const std::string& bytes, std::string* fault) {
    std::string why;
    auto img = decodeWithFault(bytes, why);
    // After a success why is empty, so a text left in fault by an earlier call is cleared.
    if (fault) *fault = std::move(why);
    return img;
}

bool writePngFile(const std::string& path, const Image& image) {
    const Pixels& pixels = image.pixels();
    // libpng will read width * height * 4 bytes, 1536000 for 800 x 480, so a buffer of another
    // size is refused. The casts come before the products, which keeps them out of int range
    // trouble.
    if (pixels.size() != size_t(image.width) * size_t(image.height) * 4) return false;
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(image.width);
    img.height = png_uint_32(image.height);
    img.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&img, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

std::shared_ptr<Image> undecodedPng(std::shared_ptr<const std::string> bytes) {
    if (!bytes || !pngHeaderFault(*bytes).empty()) return nullptr;
    // The width lies 16 bytes in, after the 8-byte signature and the length and type of the IHDR
    // chunk, and the height follows it. Both are big-endian: 00 00 03 20 gives 3 * 256 + 32 = 800.
    const auto* h = reinterpret_cast<const unsigned char*>(bytes->data()) + 16;
    auto word = [](const unsigned char* p) {
        return int(std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                   std::uint32_t(p[2]) << 8 | p[3]);
    };
    // h points into the string, which the moved pointer keeps alive, so the order in which the
    // arguments are evaluated does not matter.
    return Image::makeUndecoded(word(h), word(h + 4), std::move(bytes));
}

}  // namespace plat
