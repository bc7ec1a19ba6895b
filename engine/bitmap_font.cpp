/*
 * Turns a text descriptor into glyph and kerning tables, then uses them to measure text and to
 * place glyph rectangles along a line. parse() has to fill the tables first; the lookups and the
 * text walks only read them. measure() and layout() split text through the same helper and apply
 * the same kerning and advances, but only layout() adds letter spacing.
 */
#include "engine/bitmap_font.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/text_assets.h"
#include "platform/utf8.h"

namespace eng {

namespace {
// Reads key=value pairs of one descriptor line.
int intField(const std::string& line, const std::string& key, int def = 0) {
    size_t pos = 0;
    while ((pos = line.find(key + "=", pos)) != std::string::npos) {
        // The key must start the line or follow a blank, so looking up "id" does not stop at
        // "grid=5".
        if (pos == 0 || line[pos - 1] == ' ' || line[pos - 1] == '\t') {
            // A number past an int's range (a damaged file) is held at its end.
            long v = std::strtol(line.c_str() + pos + key.size() + 1, nullptr, 10);
            return int(std::clamp<long>(v, INT_MIN, INT_MAX));
        }
        pos += key.size();
    }
    return def;
}
std::uint64_t pairKey(char32_t a, char32_t b) {
    // The first code point fills the high half, so the pair (65, 86) and its reverse get different
    // keys.
    return (std::uint64_t(a) << 32) | b;
}
}  // namespace

// `error` must come in empty, since the result is read from it. Entries are added to what the
// tables already hold.
bool BitmapFont::parse(const std::string& descriptor, std::string& error) {
    std::istringstream in(descriptor);
    std::string line;
    bool common = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("common ", 0) == 0) {
            lineHeight_ = intField(line, "lineHeight");
            base_ = intField(line, "base");
            common = true;
        } else if (line.rfind("char ", 0) == 0) {
            GlyphInfo g;
            int id = intField(line, "id", -1);
            g.x = intField(line, "x");
            g.y = intField(line, "y");
            g.w = intField(line, "width");
            g.h = intField(line, "height");
            g.xoffset = intField(line, "xoffset");
            g.yoffset = intField(line, "yoffset");
            g.xadvance = intField(line, "xadvance");
            // A line without an id reads as -1 and is dropped; a repeated id replaces the earlier
            // glyph.
            if (id >= 0) glyphs_[char32_t(id)] = g;
        } else if (line.rfind("kerning ", 0) == 0) {
            kerning_[pairKey(char32_t(intField(line, "first")),
                             char32_t(intField(line, "second")))] = intField(line, "amount");
        }
    }
    if (!common)
        error = "no common line";
    else if (glyphs_.empty())
        error = "no glyphs";
    return error.empty();
}

const GlyphInfo* BitmapFont::glyph(char32_t cp) const {
    auto it = glyphs_.find(cp);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(char32_t a, char32_t b) const {
    if (kerning_.empty()) return 0;
    auto it = kerning_.find(pairKey(a, b));
    return it == kerning_.end() ? 0 : it->second;
}

std::vector<char32_t> glyphCodePoints(const std::string& text) {
    return plat::decodeUtf8(fromCodePointForm(text));
}

int BitmapFont::measure(const std::string& text) const {
    double w = 0;
    char32_t prev = 0;
    for (char32_t cp : glyphCodePoints(text)) {
        const GlyphInfo* g = glyph(cp);
        // Zero marks the start of the text, where there is no pair to kern.
        if (prev) w += kerning(prev, cp);
        w += g ? g->xadvance : kMissingAdvance;
        prev = cp;
    }
    // Huge advances of a damaged descriptor add up past an int.
    return int(std::clamp(std::floor(w), double(INT_MIN), double(INT_MAX)));
}

std::vector<plat::Glyph> BitmapFont::layout(const std::string& text, double x, double y,
                                            double spacing, std::vector<char32_t>* missing) const {
    std::vector<plat::Glyph> out;
    double pen = x;
    char32_t prev = 0;
    for (char32_t cp : glyphCodePoints(text)) {
        const GlyphInfo* g = glyph(cp);
        if (prev) pen += kerning(prev, cp);
        if (!g) {
            if (missing) missing->push_back(cp);
            pen += kMissingAdvance;  // a glyph that is not there takes no room, spacing included
            prev = cp;
            continue;
        }
        // An empty rectangle, such as a space, draws nothing but still moves the pen below.
        if (g->w > 0 && g->h > 0)
            out.push_back({g->x, g->y, g->w, g->h, pen + g->xoffset, y + g->yoffset});
        // With x 100, advance 10 and spacing 2, the next glyph starts from 112 before kerning.
        pen += g->xadvance + spacing;
        prev = cp;
    }
    return out;
}

}  // namespace eng
