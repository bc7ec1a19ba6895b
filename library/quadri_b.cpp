/*
 * Supplies the paintings' data and effects to PressSequence, whose press calls pressAllowed, digit
 * and the feedback methods in turn and, after a match, result. The objMap entry "quadri" links
 * visits: result sets it to 0, and init then removes the paintings when the scene is entered
 * again. In the ending scene that entry is ignored, so the paintings remain but take no press.
 */
#include "library/quadri_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace library {

namespace {
constexpr int kPaintingA = 551, kPaintingB = 563;
constexpr const char* kEndingScene = "fine";
constexpr double kNudge = 6;
constexpr double kUp = -90;
constexpr double kRiseImpulse = 18;

bool inEnding(const eng::Scene& scene) {
    return scene.name() == kEndingScene;
}
}  // namespace

const PressSequence::Member& QuadriB::member() const {
    // Static, because callers get a reference; one copy serves all paintings.
    static const Member m{"quadriB", {kPaintingA, kPaintingB}, core::sound::kKnock, 6, "113133",
                          false};
    return m;
}

void QuadriB::init() {
    eng::Actor* painting = actor();
    if (!painting) return;
    painting->keepActiveOffScreen = true;
    if (!inEnding(scene()) && core::objMapIsZero(engine(), "quadri")) {
        scene().recycle(self());  // solved on an earlier visit
        return;
    }
    // Comes last, so a painting being removed gets no press handler.
    PressSequence::init();
}

std::string QuadriB::digit(const eng::Actor& piece) const {
    // The index counts from 0: a type name "abcdef3" would give "3".
    return eng::textSub(piece.typeName(), 6, 1);
}

bool QuadriB::pressAllowed() const {
    return !inEnding(scene());
}

void QuadriB::startFeedback(eng::Actor& piece) {
    piece.moveBy(0, kNudge);
}
void QuadriB::endFeedback(eng::Actor& piece) {
    // Undoes the nudge exactly, so repeated presses do not shift the painting.
    piece.moveBy(0, -kNudge);
}

// The pressed painting rises with every painting of type 551; the other 563s stay and play on.
void QuadriB::result() {
    core::setObjMapEntry(engine(), "quadri", 0);
    if (eng::Actor* p = actor()) p->applyImpulse(kUp, kRiseImpulse);
    for (const eng::ActorRef& ref : scene().actorsOfType(kPaintingA)) {
        eng::Actor* p = ref.get();
        if (!p) continue;
        p->setAttribute("quadriB", "abi", false);
        p->applyImpulse(kUp, kRiseImpulse);
    }
}

}  // namespace library
