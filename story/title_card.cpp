#include "story/title_card.h"

#include <optional>
#include <string>

#include "core/drawn_in_code.h"
#include "core/rooms.h"
#include "core/story_text.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace story {

namespace {
constexpr double kFadeDelayMs = 800;
constexpr double kFadeSec = 0.4;  // fixed: the card does not use `transiction`

struct EpisodeRow {
    const char* episode;
    int openingRow;
    std::optional<int> next;  // the scene a tap in `introCornice` leads to
    int closingRow;
};
// Scenes 61, 67 and 81 belong to sibling episodes and are not in this build.
constexpr EpisodeRow kEpisodes[] = {
    {"tollard", 1, 105, 0},
    {"amorquel", 1, 61, 13},
    {"retornel", 14, 81, 0},
    {"pellovin", 23, 67, 19},
};

const EpisodeRow* episodeRow(const eng::Value& quenmar) {
    for (const EpisodeRow& e : kEpisodes)
        if (eng::looseEq(quenmar, eng::Value(e.episode))) return &e;
    return nullptr;
}

void drawCentred(eng::Graphics& g, const std::string& text, double top) {
    g.drawString(text, 400 - g.textWidth(text) / 2.0, top);
}
}  // namespace

void ActorEvents_610::init() {
    if (eng::Actor* a = actor()) a->setOpacity(0);
    after(kFadeDelayMs, [this] { abi = true; });
    // A branch that sets no row keeps row 0, which holds only the byte-order mark.
    if (const EpisodeRow* e = episodeRow(game("quenmar"))) {
        if (scene().name() == "introCornice") riga = e->openingRow;
        if (scene().name() == "fineCornice") riga = e->closingRow;
    }
    core::readStoryRows(engine(), testoL);  // emptied, then filled afresh
    testo = core::drawableRow(testoL, eng::boundedIndex(riga.number()));
    onDraw([this](eng::Graphics& g) { draw(g); });
    onTap([this] { tap(); });
}

// The fade counts drawn frames, not time.
void ActorEvents_610::draw(eng::Graphics& g) {
    if (abi.boolean() && op.number() < 100) op = op.number() + 1;
    const eng::Value& lang = game("LENGUAGE");
    g.setFont(core::fontFor(core::Voice::Frame, lang));
    g.setOpacity(op.number() / 100);
    g.toScreen();
    drawCentred(g,
                std::string(eng::looseEq(lang, eng::Value("RU")) ? core::kCyrillicSeriesName
                                                                 : core::kSeriesName),
                130);
    drawCentred(g, testo.text(), 210);
}

// Taps before the texts are fully shown are not remembered; every later one asks again.
void ActorEvents_610::tap() {
    if (!(op.number() > 99)) return;
    if (scene().name() == "introCornice") {
        const EpisodeRow* e = episodeRow(game("quenmar"));
        if (e && e->next) engine().switcher().switchScene(*e->next, kFadeSec, kFadeSec);
    } else if (scene().name() == "fineCornice") {
        engine().switcher().switchScene(core::room::kMenu, kFadeSec, kFadeSec);
    }
}

}  // namespace story
