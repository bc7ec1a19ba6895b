#include "platform/png.h"

#include <png.h>

#include <cstring>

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

bool hasPngHeader(const std::string& bytes) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    return bytes.size() >= 33 && bytes.compare(0, 8, kSignature, 8) == 0 &&
           bytes.compare(12, 4, "IHDR") == 0;
}

}  // namespace plat
