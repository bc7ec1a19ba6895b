#pragma once
// Rasterises one bitmap font with FreeType: the glyph image (white, coverage in alpha) and its
// text descriptor (info, common, one char line per code point). A font carries only what the
// game's texts can draw in it, so its image stays small (a whole script's range would be
// megabytes of glyphs no text uses).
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

// The characters a font carries, as far as its face has them: ASCII and the characters of the
// texts the game draws in it, sorted, without repeats; U+FEFF is always there, empty and of
// zero advance. Line ends are no characters.
std::vector<char32_t> fontCharacters(const std::vector<char32_t>& textCharacters);

// The characters of a text file as the game draws them: UTF-8, with "~x" and four hex digits
// standing for one character.
std::vector<char32_t> textCharacters(const std::string& text);

BitmapFontFiles buildBitmapFont(const FontSpec& font, const std::vector<char32_t>& textCharacters);

}  // namespace assetgen
