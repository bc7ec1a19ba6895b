#pragma once
// A bitmap font: our text descriptor (line height, base, per-glyph rectangle, offsets and
// advance by code point, optional kerning) over one glyph image.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display_list.h"

namespace eng {

struct GlyphInfo {
    int x = 0, y = 0, w = 0, h = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
};

class BitmapFont {
  public:
    // Parses a descriptor; false when it has no common line or no glyph.
    bool parse(const std::string& descriptor, std::string& error);
    void setImage(plat::ImagePtr image) { image_ = std::move(image); }
    const plat::ImagePtr& image() const { return image_; }

    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    const GlyphInfo* glyph(char32_t cp) const;
    int kerning(char32_t a, char32_t b) const;

    // Width of a text without letter spacing, cut to whole pixels.
    int measure(const std::string& text) const;
    // Glyphs of a text laid out from (x, y) with the given letter spacing; missing glyphs draw
    // nothing and advance kMissingAdvance; their code points go to `missing`.
    std::vector<plat::Glyph> layout(const std::string& text, double x, double y, double spacing,
                                    std::vector<char32_t>* missing = nullptr) const;

    static constexpr int kMissingAdvance = 0;

  private:
    int lineHeight_ = 0;
    int base_ = 0;
    std::unordered_map<char32_t, GlyphInfo> glyphs_;
    std::unordered_map<std::uint64_t, int> kerning_;
    plat::ImagePtr image_;
};

// Code points of a text in which "~x" + 4 hex digits and UTF-8 characters are one each.
std::vector<char32_t> glyphCodePoints(const std::string& text);

}  // namespace eng
