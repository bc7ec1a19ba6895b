/*
 * Encodes a canvas as PNG into a byte vector through libpng's write callbacks. The header is
 * written first, then the rows from top to bottom, then the end chunk; libpng hands over its
 * output piece by piece along the way.
 */
#include "png_writer.h"

#include <png.h>

#include <stdexcept>

namespace assetgen {

namespace {
// The io pointer is the vector registered in encodePng, which must outlive the writing.
void appendData(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// The bytes are already in memory, so there is nothing to flush.
void noFlush(png_structp) {}
}  // namespace

std::vector<std::uint8_t> encodePng(const Canvas& canvas) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) throw std::runtime_error("png_create_write_struct failed");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("png_create_info_struct failed");
    }
    // libpng reports an error by jumping back here, where setjmp then returns non-zero; the
    // structures are freed before the exception leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed");
    }
    png_set_write_fn(png, &out, appendData, noFlush);
    png_set_IHDR(png, info, png_uint_32(canvas.width()), png_uint_32(canvas.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    const auto& px = canvas.pixels();
    // Bytes in a row, four per pixel with no padding: a width of 260 gives 1040.
    const std::size_t stride = std::size_t(canvas.width()) * 4;
    for (int y = 0; y < canvas.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(px.data() + std::size_t(y) * stride));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace assetgen
