// The fast PNG reader against libpng: whatever file it takes, libpng must take too and give
// the same pixels, and the game's reader must never crash on any bytes.
#include <png.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/plain_png.h"
#include "platform/png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto plain = plat::decodePlainPng(bytes);
    if (!plain) {
        plat::decodePng(bytes);  // libpng's verdict, which must not crash either
        return 0;
    }
    FUZZ_CHECK(*plain);
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    FUZZ_CHECK(png_image_begin_read_from_memory(&img, bytes.data(), bytes.size()));
    img.format = PNG_FORMAT_RGBA;
    FUZZ_CHECK(int(img.width) == (*plain)->width && int(img.height) == (*plain)->height);
    std::vector<std::uint8_t> want(size_t(img.width) * img.height * 4);
    FUZZ_CHECK(png_image_finish_read(&img, nullptr, want.data(), 0, nullptr));
    FUZZ_CHECK((*plain)->rgba.size() == want.size());
    FUZZ_CHECK(std::memcmp((*plain)->rgba.data(), want.data(), want.size()) == 0);
    return 0;
}
