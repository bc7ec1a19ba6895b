#pragma once
// Rasterises one bitmap font with FreeType: the glyph image (white, coverage in alpha) and its
// text descriptor (info, common, one char line per code point).
#include <string>
#include <vector>

#include "canvas.h"
#include "resource_file.h"

namespace assetgen {

struct BitmapFontFiles {
    std::string descriptor;
    Canvas image{1, 1};
    int glyphs = 0;
};

// The characters every font carries, as far as its face has them: ASCII, Latin-1, Latin
// Extended-A, basic Cyrillic, general punctuation; U+FEFF is always there, empty and of zero
// advance. Faces with Hangul add the compatibility Jamo and the common syllables.
std::vector<char32_t> fontCharacters(bool withHangul);

BitmapFontFiles buildBitmapFont(const FontSpec& font);

}  // namespace assetgen
