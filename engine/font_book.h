#pragma once
// The font book: bitmap fonts by id, each parsed from the resource map once; the font the game
// names as its default; letter spacing per font; and the glyphs found missing, logged once.
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/bitmap_font.h"

namespace eng {

class ResourceMap;
class Tracer;

class FontBook {
  public:
    // `defaultFontId`: the font id that font(-1) stands for (-1: none).
    FontBook(const ResourceMap& resources, Tracer& tracer, int defaultFontId)
        : resources_(resources), tracer_(tracer), defaultFontId_(defaultFontId) {}

    // Null when the id has none; -1 the default.
    const BitmapFont* font(int id);
    double letterSpacing(int fontId) const;
    void setLetterSpacing(int fontId, double spacing);
    // Logs a glyph a font lacks, once per font and code point.
    void reportMissingGlyph(int fontId, char32_t cp);

  private:
    const ResourceMap& resources_;  // where the descriptors and glyph pictures come from
    Tracer& tracer_;
    int defaultFontId_;
    std::unique_ptr<BitmapFont> defaultFont_;
    std::map<int, std::unique_ptr<BitmapFont>> fonts_;  // null for an id that failed to parse
    std::map<int, double> spacing_;
    std::set<std::pair<int, char32_t>> missingGlyphs_;
};

}  // namespace eng
