/*
 * Wraps a text into centred lines and fades it in over a box, driven by flags that the events set
 * and the drawing listeners read. `vai` only raises `go`; the next drawing step, which has the
 * Graphics needed to measure words, wraps the text and raises `write`, and from then on each frame
 * draws the stored lines. `stop` lowers both flags at once and empties the lists later.
 */
#include "core/qv_edit.h"

#include <algorithm>

#include "core/game_state.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace core {

void QVedit::init() {
    TEXT = kPlaceholder;
    spazioDISP = 900;
    startX = 200;
    startY = 45;
    if (variant_.hasStartFont) FONT = variant_.startFont;
    // Registered first so that a text is always laid out before it is drawn in the same frame.
    onDraw([this](eng::Graphics& g) {
        if (go.boolean()) layout(g);
    });
    onDraw([this](eng::Graphics& g) {
        if (write.boolean()) draw(g);
    });
}

void QVedit::vai() {
    ++vaiCount_;
    linee = 0;
    op = 0;
    go = true;
}

void QVedit::stop() {
    go = false;
    write = false;
    // A `vai` within the 100 ms raises the count, so the clean-up leaves the new text's lists
    // alone: this stop remembers 1, the next `vai` makes it 2, and nothing is cleared.
    const std::uint64_t seen = vaiCount_;
    after(100, [this, seen] {
        if (vaiCount_ == seen) {
            ownList(parole)->clear();
            ownList(frasiSPEZZATE)->clear();
        }
        eng::Value& selez = game("SELEZ");
        if (eng::looseEq(selez, eng::Value("TEXT"))) selez = "z";
    });
}

eng::ListPtr QVedit::ownList(eng::Value& v) {
    if (!v.isList()) v = eng::Value::newList();
    return v.list();
}

// An index outside the list reads as an empty line, so layout can start a line not yet stored.
std::string QVedit::lineAt(long i) const {
    eng::ListPtr lines = frasiSPEZZATE.list();
    if (!lines || i < 0 || size_t(i) >= lines->size()) return "";
    return (*lines)[size_t(i)].text();
}

void QVedit::useFont(eng::Graphics& g) const {
    if (FONT.isNumber()) g.setFont(eng::boundedInt(FONT.number()));
}

void QVedit::layout(eng::Graphics& g) {
    useFont(g);
    go = false;
    eng::ListPtr words = ownList(parole);
    eng::ListPtr lines = ownList(frasiSPEZZATE);
    words->clear();
    lines->clear();
    lines->assign(kPrefilledLines, eng::Value(""));

    const std::string text = TEXT.text();
    size_t from = 0;
    // Two blanks in a row yield an empty word between them, and an empty text yields one empty
    // word.
    for (;;) {
        size_t blank = text.find(' ', from);
        words->push_back(eng::Value(
            text.substr(from, blank == std::string::npos ? std::string::npos : blank - from)));
        if (blank == std::string::npos) break;
        from = blank + 1;
    }

    const double room = spazioDISP.number();
    long current = eng::boundedIndex(linee.number());
    for (size_t i = 0; i < words->size(); ++i) {
        const std::string word = (*words)[i].text();
        if (g.textWidth(lineAt(current)) < room) {
            // Only an empty first word (the text began with a blank) adds nothing.
            if (i == 0 && (word.empty() || variant_.alwaysDropsWordZero)) continue;
            eng::listSet(lines, current, eng::Value(lineAt(current) + " " + word));
        } else {
            ++current;
            linee = double(current);
            eng::listSet(lines, current, eng::Value(" " + word));
        }
    }
    // Lines past the twentieth start empty like the others.
    for (auto& l : *lines)
        if (l.isNull()) l = "";

    int widest = 0;
    for (const auto& l : *lines) widest = std::max(widest, g.textWidth(l.text()));
    maxLenght = widest;

    if (handsFree(engine())) game("SELEZ") = "TEXT";
    write = true;
}

void QVedit::draw(eng::Graphics& g) {
    // Seventeen steps of 6 carry op from 0 to 102, where it stays; the box, kept 10 points behind
    // the text, settles at 0.92.
    if (op.number() < 100) op = op.number() + kFadeStep;
    useFont(g);
    const double h = g.fontHeight();
    const double x0 = startX.number(), y0 = startY.number();
    const double widest = maxLenght.number();
    const long last = eng::boundedIndex(linee.number());
    const double pct = op.number();

    const double left = x0 - widest / 2 - 10;
    const double width = widest + 20;
    if (BGD.boolean()) {
        const double margin = variant_.fontHeightMargins ? h : 5;
        g.setColor(plat::Color{0, 0, 0, 255});
        g.setOpacity((pct - 10) / 100);
        // Two lines of height 20 with margin 5 give 2 * 25 + 10 = 60, starting 5 above the first
        // line.
        g.fillRoundRect(left, y0 - margin, width, double(last + 1) * (h + 5) + 2 * margin, 25, 25);
    }
    if (bordo.boolean()) {
        g.setColor(plat::Color{255, 255, 255, 255});
        g.setStrokeWidth(2);
        g.setOpacity((pct - 10) / 100);
        g.strokeRoundRect(left, y0 - h, width, double(last + 1) * (h + 5) + 2 * h, 25, 25);
    }
    g.setOpacity(pct / 100);
    for (long k = 0; k <= last; ++k) {
        const std::string line = lineAt(k);
        g.drawString(line, x0 - double(g.textWidth(line)) / 2, y0 + double(k) * (h + 5));
    }
}

}  // namespace core
