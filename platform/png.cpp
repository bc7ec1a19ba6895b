#include "platform/png.h"

#include <png.h>

#include <cstdint>
#include <cstring>

#include "platform/plain_png.h"

namespace plat {

namespace {
std::shared_ptr<Image> finishRead(png_image& img) {
    img.format = PNG_FORMAT_RGBA;
    // libpng writes every byte of the buffer: no need to clear it first.
    auto out = Image::makeForDecode(int(img.width), int(img.height));
    if (!png_image_finish_read(&img, nullptr, out->rgba.data(), 0, nullptr)) {
        png_image_free(&img);
        return nullptr;
    }
    return out;
}
}  // namespace

std::shared_ptr<Image> decodePngFile(const std::string& path) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return nullptr;
    return finishRead(img);
}

std::shared_ptr<Image> decodePng(const std::string& bytes) {
    if (auto plain = decodePlainPng(bytes)) return *plain;
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) return nullptr;
    return finishRead(img);
}

bool writePngFile(const std::string& path, const Image& image) {
    const Pixels& pixels = image.pixels();
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(image.width);
    img.height = png_uint_32(image.height);
    img.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&img, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

std::shared_ptr<Image> undecodedPng(std::shared_ptr<const std::string> bytes) {
    if (!bytes || !hasPngHeader(*bytes)) return nullptr;
    const auto* h = reinterpret_cast<const unsigned char*>(bytes->data()) + 16;
    auto word = [](const unsigned char* p) {
        return std::uint64_t(p[0]) << 24 | std::uint64_t(p[1]) << 16 | std::uint64_t(p[2]) << 8 |
               p[3];
    };
    const std::uint64_t width = word(h), height = word(h + 4);
    // libpng's own limits on a side; the bits a pixel from the depth and the colour type.
    if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide) return nullptr;
    const unsigned depth = h[8], colour = h[9];
    const unsigned channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    const std::uint64_t rowBytes = (width * depth * channels + 7) / 8 + 1;
    // A damaged header would otherwise claim a huge transparent picture.
    if (depth == 0 || rowBytes * height > std::uint64_t(bytes->size()) * kMaxInflation)
        return nullptr;
    return Image::makeUndecoded(int(width), int(height), std::move(bytes));
}

bool hasPngHeader(const std::string& bytes) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    return bytes.size() >= 33 && bytes.compare(0, 8, kSignature, 8) == 0 &&
           bytes.compare(12, 4, "IHDR") == 0;
}

}  // namespace plat
