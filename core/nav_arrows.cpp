#include "core/nav_arrows.h"

#include <array>
#include <optional>
#include <span>
#include <string>

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace core {

namespace {

struct ArrowRow {
    const char* sceneName;         // the current scene, compared exactly
    int target;                    // scene id to switch to
    std::optional<double> fadeIn;  // a fixed fade-in in seconds; none: `transiction`
    bool doorSound = false;        // BACK only: sound 68 just before the switch
};

constexpr std::array<ArrowRow, 15> kRight = {{
    {"st1", 57, {}},
    {"st3", 51, {}},
    {"camera", 50, {}},
    {"seq", 21, {}},
    {"circuit", 58, {}},
    {"out", 69, 0.2},
    {"stanza", 70, 0.2},
    {"startRoom", 77, {}},
    {"corridoio", 76, {}},
    {"pianoforteRoom", 75, {}},
    {"CBlab", 74, {}},
    {"STARTtollard", 89, {}},
    {"puzzleScrivania", 85, {}},
    {"Piano", 90, {}},
    {"puzzleCORR2", 89, {}},
}};

constexpr std::array<ArrowRow, 18> kLeft = {{
    {"st3", 50, {}},
    {"st2", 57, {}},
    {"lab", 51, {}},
    {"armadioZoom", 57, {}},
    {"switch", 50, {}},
    {"cassRuth", 50, {}},
    {"startRoom", 74, {}},
    {"antiCantina", 76, {}},
    {"corridoio", 75, {}},
    {"girello", 75, {}},
    {"orologioRoom", 77, {}},
    {"corridoio2", 102, {}},
    {"ufficioG", 102, {}},
    {"camino", 90, {}},
    {"cantinaSecret", 90, {}},
    {"stanzaTollard", 93, {}},
    {"stanzaOmicidio1", 102, {}},
    {"specchioPUZZLE", 98, {}},
}};

constexpr std::array<ArrowRow, 11> kBack = {{
    {"cassettoScriva", 57, {}, false},
    {"seqLetto", 21, {}, false},
    {"ruth", 21, {}, false},
    {"lingue", 10, {}, false},
    {"creditR", 10, {}, false},
    {"salaCamino", 74, {}, true},
    {"puzzleArDei", 85, {}, false},
    {"piatti", 93, {}, false},
    {"salaMusica", 89, {}, true},
    {"cucinaSCENE", 89, {}, true},
    {"jokeRoom", 95, {}, false},
}};

bool popupOpen(eng::Engine& engine) {
    return eng::looseEq(engine.attributes().get("SELEZ"), eng::Value("POPUP"));
}

// Requests the switch of the row matching the current scene, if any; the door sound of a BACK
// row comes just before its switch.
void follow(eng::Engine& engine, eng::Scene& scene, std::span<const ArrowRow> rows) {
    const double fade = transitionFade(engine);
    for (const ArrowRow& row : rows) {
        if (scene.name() != row.sceneName) continue;
        if (row.doorSound) engine.playSound(sound::kDoor);
        engine.switcher().switchScene(row.target, fade, row.fadeIn.value_or(fade));
    }
}
}  // namespace

void ActorEvents_70::init() {
    if (eng::Actor* a = actor()) {
        a->keepActiveOffScreen = true;
        a->setXY(740, 55);
    }
    onPress([this] {
        if (popupOpen(engine())) return;
        follow(engine(), scene(), kRight);
        engine().playSound(sound::kDoor);  // whether a row matched or not
    });
}

void ActorEvents_72::init() {
    if (eng::Actor* a = actor()) {
        a->keepActiveOffScreen = true;
        a->setXY(0, 55);
    }
    onPress([this] {
        if (popupOpen(engine())) return;
        follow(engine(), scene(), kLeft);
        engine().playSound(sound::kDoor);  // whether a row matched or not
    });
}

void ActorEvents_74::init() {
    onPress([this] {
        if (popupOpen(engine())) return;
        follow(engine(), scene(), kBack);
    });
}

}  // namespace core
