// The bitmap-font descriptor (<id>.fnt), then a text measured and laid out with it. The input
// is the descriptor; its last line doubles as the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string descriptor(reinterpret_cast<const char*>(data), size);
    eng::BitmapFont font;
    std::string error;
    bool ok = font.parse(descriptor, error);
    fuzz::count(ok);  // a descriptor the reader takes is laid out
    FUZZ_CHECK(ok == error.empty());
    if (!ok) return 0;

    size_t last = descriptor.rfind('\n');
    std::string text = last == std::string::npos ? descriptor : descriptor.substr(last + 1);
    font.measure(text);
    std::vector<char32_t> missing;
    for (const plat::Glyph& g : font.layout(text, 12.5, 40, 1.5, &missing)) {
        FUZZ_CHECK(std::isfinite(g.x) && std::isfinite(g.y));
    }
    return 0;
}
