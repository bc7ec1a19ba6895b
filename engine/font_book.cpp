#include "engine/font_book.h"

#include <cstdio>
#include <string>

#include "engine/resource_map.h"
#include "engine/tracer.h"

namespace eng {

namespace {
// "U+0413": at least four upper-case hex digits, as code points are written.
std::string codePointName(char32_t cp) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", unsigned(cp));
    return name;
}
}  // namespace

const BitmapFont* FontBook::font(int id) {
    if (id == -1) {
        // The font the game names as its default (none: no font).
        if (!defaultFont_) {
            if (defaultFontId_ == -1) return nullptr;
            const BitmapFont* f = font(defaultFontId_);
            if (!f) return nullptr;
            defaultFont_ = std::make_unique<BitmapFont>(*f);
        }
        return defaultFont_.get();
    }
    auto it = fonts_.find(id);
    if (it != fonts_.end()) return it->second.get();
    const std::string* desc = resources_.text(std::to_string(id) + ".fnt");
    if (!desc) return nullptr;
    auto f = std::make_unique<BitmapFont>();
    std::string error;
    // A descriptor missing at start-up is stored empty (and was logged then as missing).
    if (desc->empty()) error = std::to_string(id) + ".fnt is missing or empty";
    if (!error.empty() || !f->parse(*desc, error)) {
        tracer_.trace("font " + std::to_string(id) + ": " + error);
        fonts_[id] = nullptr;
        return nullptr;
    }
    f->setImage(resources_.image(std::to_string(id) + ".png"));
    return (fonts_[id] = std::move(f)).get();
}

double FontBook::letterSpacing(int fontId) const {
    auto it = spacing_.find(fontId);
    return it == spacing_.end() ? 0 : it->second;
}

void FontBook::setLetterSpacing(int fontId, double spacing) {
    spacing_[fontId] = spacing;
}

void FontBook::reportMissingGlyph(int fontId, char32_t cp) {
    if (missingGlyphs_.insert({fontId, cp}).second)
        tracer_.trace("font " + std::to_string(fontId) + " has no glyph for " + codePointName(cp));
}

}  // namespace eng
