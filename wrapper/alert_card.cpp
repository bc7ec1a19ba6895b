/*
 * Wraps an alert's text to the card's width, sizes the card from the number of lines and appends
 * the whole picture to a display list. The one state kept between calls is the font, so loadFont
 * has to succeed before any text is measured or written. The card's place, the button's place and
 * the drawing each wrap the text again from the same string, which keeps them in agreement without
 * a stored layout.
 */
#include "wrapper/alert_card.h"

#include <algorithm>

#include "platform/utf8.h"

namespace wrapper {

namespace {

const std::string kFontPath = "assets/host/alert_font";
constexpr double kButtonW = 120, kButtonH = 36, kButtonGap = 16;
constexpr plat::Color kCardFill{34, 40, 56, 255};
constexpr plat::Color kAccent{60, 110, 200, 255};

// A blank opens a new word only when the current one has characters, so runs of blanks give no
// empty words: "a  b " ends as "a", "b". Line breaks count as blanks, and empty text gives an
// empty list.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!out.back().empty()) out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

// Drops the last character of UTF-8 text.
void dropLastCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

void AlertCard::loadFont(plat::Platform& runtime) {
    const std::optional<std::string> descriptor = runtime.readText(kFontPath + ".fnt");
    if (!descriptor) {
        runtime.trace("host: " + kFontPath + ".fnt is missing; the push alert shows no text");
        return;
    }
    eng::BitmapFont font;
    std::string error;
    if (!font.parse(*descriptor, error)) {
        runtime.trace("host: " + kFontPath + ".fnt: " + error + "; the push alert shows no text");
        return;
    }
    plat::ImagePtr image = runtime.loadImage(kFontPath + ".png");
    if (!image) {
        runtime.trace("host: " + kFontPath + ".png is missing; the push alert shows no text");
        return;
    }
    font.setImage(std::move(image));
    // Set only once descriptor and picture are both there, so a font that is present can always be
    // measured and drawn.
    font_ = std::move(font);
}

bool AlertCard::fits(const std::string& line) const {
    // The text width is 400 - 2 * 20 = 360. Without a font everything fits, so the text stays on
    // one line.
    return !font_ || font_->measure(line) <= kWidth - 2 * kPadding;
}

std::vector<std::string> AlertCard::lines(const std::string& text) const {
    std::vector<std::string> out;
    std::string line;
    auto close = [&] {
        out.push_back(line);
        line.clear();
    };
    for (const std::string& word : words(text)) {
        if (const std::string joined = line.empty() ? word : line + " " + word; fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.empty()) close();
        // A word wider than the card (an address, most often) is cut where it reaches the edge.
        for (char32_t cp : plat::decodeUtf8(word)) {
            const std::string letter = plat::utf8(cp);
            // The check for an empty line lets a single letter wider than the card still be
            // placed, and no empty line is stored. The word's tail stays open for the next word to
            // join.
            if (!line.empty() && !fits(line + letter)) close();
            line += letter;
        }
    }
    if (!line.empty()) close();
    if (out.size() > size_t(kMostLines)) {
        out.resize(size_t(kMostLines));
        std::string& last = out.back();
        while (!last.empty() && !fits(last + "...")) dropLastCharacter(last);
        last += "...";
    }
    return out;
}

Rect AlertCard::card(const std::string& text) const {
    // Empty text still gets the height of one line: at a line height of 20 that is 20 + 20 + 16 +
    // 36 + 20 = 112.
    const double lineCount = double(std::max<size_t>(lines(text).size(), 1));
    const double h = kPadding + lineCount * lineHeight() + kButtonGap + kButtonH + kPadding;
    return {(plat::kStageWidth - kWidth) / 2, (plat::kStageHeight - h) / 2, kWidth, h};
}

Rect AlertCard::button(const std::string& text) const {
    const Rect c = card(text);
    return {c.x + (c.w - kButtonW) / 2, c.y + c.h - kPadding - kButtonH, kButtonW, kButtonH};
}

void AlertCard::draw(plat::DisplayList& list, const std::string& text) const {
    const plat::Drawer drawer{-1, "alert"};
    auto shape = [&](plat::Shape kind, Rect r, plat::Color c, bool filled) {
        const plat::ShapeStyle style{
            .filled = filled, .strokeWidth = 2, .cornerW = 12, .cornerH = 12};
        list.items.push_back({drawer, shapeOver(kind, r, c, style)});
    };
    // One line centred on `centreX`, its top at `top`.
    auto write = [&](const std::string& line, double centreX, double top) {
        if (!font_ || line.empty()) return;
        plat::TextItem t;
        t.image = font_->image();
        t.text = line;
        t.x = centreX - font_->measure(line) / 2.0;
        t.y = top;
        t.glyphs = font_->layout(line, t.x, t.y, 0);
        list.items.push_back({drawer, std::move(t)});
    };
    const Rect box = card(text), dismiss = button(text);
    // Items are painted in list order, so the shade over the window comes before the card, and the
    // card before its text and button.
    shape(plat::Shape::Rect, {0, 0, kWindowWidth, kWindowHeight}, {0, 0, 0, 140}, true);
    shape(plat::Shape::RoundRect, box, kCardFill, true);
    shape(plat::Shape::RoundRect, box, kAccent, false);
    const std::vector<std::string> shown = lines(text);
    for (size_t i = 0; i < shown.size(); ++i)
        write(shown[i], box.x + box.w / 2, box.y + kPadding + double(i) * lineHeight());
    shape(plat::Shape::RoundRect, dismiss, kAccent, true);
    write(kButtonLabel, dismiss.x + dismiss.w / 2, dismiss.y + (dismiss.h - lineHeight()) / 2);
}

}  // namespace wrapper
