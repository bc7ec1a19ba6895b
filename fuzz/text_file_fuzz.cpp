// The text files (assets/data/<LANG>testitollard.txt and the like): line ends, rows and the
// "~x" code-point notation, as the game reads and draws them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/text_assets.h"
#include "fuzz/fuzz_check.h"
#include "platform/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string raw(reinterpret_cast<const char*>(data), size);
    std::string text = eng::normaliseLineEnds(raw);
    fuzz::count(true);  // every text is rows
    FUZZ_CHECK(text.find('\n') == std::string::npos);
    FUZZ_CHECK(text.size() <= raw.size());

    auto all = eng::rows(text);
    FUZZ_CHECK(all.size() == size_t(std::count(text.begin(), text.end(), '\r')) + 1);
    FUZZ_CHECK(eng::row(text, -1).empty());
    FUZZ_CHECK(eng::row(text, long(all.size())).empty());
    // A few rows are enough for coverage; each check walks the text.
    for (size_t i = 0; i < all.size() && i < 8; ++i) {
        FUZZ_CHECK(eng::row(text, long(i)) == all[i]);
        // What the text box draws: the row in code-point form, read back into glyphs.
        std::string drawn = eng::toCodePointForm(all[i]);
        auto glyphs = eng::glyphCodePoints(drawn);
        FUZZ_CHECK(glyphs.size() <= all[i].size());
        std::string back = eng::fromCodePointForm(all[i]);
        for (char32_t cp : plat::decodeUtf8(back)) FUZZ_CHECK(cp <= 0x1FFFFF);
    }
    return 0;
}
