/*
 * Puts the episode's closing lines on the screen and waits for a tap to leave. The draw and tap
 * handlers are registered at once, while readLines runs 100 ms later and fills the texts that draw
 * then uses on each call. Draw looks up the episode and language again each time, so the two- or
 * three-line layout is chosen separately from the rows that were read.
 */
#include "story/closing_frame.h"

#include <string>

#include "core/rooms.h"
#include "core/sounds.h"
#include "core/story_text.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace story {

namespace {
constexpr double kFadeSec = 0.2;

bool episodeIs(const eng::Value& quenmar, const char* id) {
    return eng::looseEq(quenmar, eng::Value(id));
}

// Three lines for this episode, and for retornel in Spanish and Italian; two otherwise.
bool threeLines(eng::Engine& engine) {
    const eng::Value& quenmar = engine.game("quenmar");
    const eng::Value& lang = engine.game("LENGUAGE");
    if (episodeIs(quenmar, "tollard")) return true;
    return episodeIs(quenmar, "retornel") &&
           (eng::looseEq(lang, eng::Value("ES")) || eng::looseEq(lang, eng::Value("IT")));
}

// Centres the text on x = 400: one 300 wide starts at 400 - 150 = 250.
void drawCentred(eng::Graphics& g, const std::string& text, double top) {
    g.drawString(text, 400 - g.textWidth(text) / 2.0, top);
}
}  // namespace

void SceneEvents_66::init() {
    engine().playSound(core::sound::kSting);
    // At 100 the lines draw at full opacity from the start, and the test in tap for more than 99
    // passes at once.
    op = 100;
    after(100, [this] { readLines(); });
    onDraw([this](eng::Graphics& g) { draw(g); });
    onTap([this] { tap(); });
}

// An episode id not in the table leaves rows 0, which hold only the byte-order mark.
void SceneEvents_66::readLines() {
    const eng::Value& quenmar = game("quenmar");
    bool third = false;
    if (episodeIs(quenmar, "tollard")) {
        riga = 18, riga1 = 19, riga2 = 20, third = true;
    } else if (episodeIs(quenmar, "retornel")) {
        // The third row is read in any language, but threeLines lets draw use it only in Spanish
        // and Italian.
        riga = 15, riga1 = 16, riga2 = 17, third = true;
    } else if (episodeIs(quenmar, "pellovin")) {
        riga = 19, riga1 = 24;
    } else if (episodeIs(quenmar, "amorquel")) {
        riga = 13, riga1 = 14;
    }
    // Fills testoL first, since drawableRow picks the lines out of it.
    core::readStoryRows(engine(), testoL);
    testo = core::drawableRow(testoL, eng::boundedIndex(riga.number()));
    testo1 = core::drawableRow(testoL, eng::boundedIndex(riga1.number()));
    if (third) testo2 = core::drawableRow(testoL, eng::boundedIndex(riga2.number()));
}

void SceneEvents_66::draw(eng::Graphics& g) {
    if (op.number() < 100) op = op.number() + 1;
    g.toScreen();
    g.setFont(core::fontFor(core::Voice::Frame, game("LENGUAGE")));
    g.setOpacity(op.number() / 100);
    if (threeLines(engine())) {
        drawCentred(g, testo.text(), 100);
        drawCentred(g, testo1.text(), 180);
        drawCentred(g, testo2.text(), 260);
    } else {
        drawCentred(g, testo.text(), 140);
        drawCentred(g, testo1.text(), 220);
    }
}

// From the first frame on, before the lines are read too.
void SceneEvents_66::tap() {
    if (op.number() > 99) engine().switcher().switchScene(core::room::kMenu, kFadeSec, kFadeSec);
}

}  // namespace story
