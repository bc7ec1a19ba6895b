#include "library/levetta_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kLever = 529;
constexpr const char* kScript = "levettaB";
constexpr double kTop = 33, kBottom = 343;
constexpr double kStepDistance = 15;  // how far from the centre the finger must be to step
// The notches the puzzle itself names: lever 1 at 0, 2 at 4, 3 at 2, 4 at 3, 5 at 1.
constexpr const char* kSolution = "a04231";
constexpr int kNextScene = 57;
constexpr double kSwitchDelayMs = 500;
constexpr double kLookupDelayMs = 50;
}  // namespace

void LevettaB::init() {
    eng::Actor* lever = actor();
    if (!lever) return;
    soundY = lever->y();
    eng::List heights;
    for (double y : kNotches) heights.push_back(y);
    posLIST = eng::Value::newList(std::move(heights));
    POS = 2;
    // The scene places the levers; the first release snaps them to their notches.
    after(kLookupDelayMs, [this] {
        eng::Value* slots[5] = {&l1, &l2, &l3, &l4, &l5};
        for (int n = 1; n <= 5; ++n)
            for (const eng::ActorRef& ref : scene().actorsOfType(kLever))
                if (ref && eng::looseEq(ref->getAttribute(kScript, "num"), eng::Value(n))) {
                    *slots[n - 1] = ref;
                    break;
                }
    });
    onFrame([this] { frame(); });
    onReleaseAnywhere([this] { released(); });
}

double LevettaB::notchY(double pos) const {
    return eng::listGet(posLIST.list(), eng::boundedIndex(pos)).number();
}

void LevettaB::frame() {
    eng::Actor* lever = actor();
    if (!lever) return;
    // A move is heard on the frame after it.
    if (lever->y() != soundY.number()) {
        soundY = lever->y();
        engine().playSound(core::sound::kClick);
    }
    if (!abi.boolean()) return;
    if (!Grabbed.boolean() && engine().input().pressedOnThisFrame(*lever) &&
        core::handsFree(engine())) {
        Grabbed = true;
        yOffset = lever->y() - engine().input().pointerY();
        oldY = engine().input().pointerY();
    }
    if (Grabbed.boolean() && engine().input().pointerHeld()) drag();
    if (engine().input().releasedThisFrame()) Grabbed = false;
}

// At most one notch a frame. The upward test sees the centre after a downward step, so a finger
// just below the centre steps down and back up within the frame.
void LevettaB::drag() {
    eng::Actor* lever = actor();
    const double py = engine().input().pointerY();
    if (py > lever->centerY() + kStepDistance && lever->y() < kBottom) {
        POS = POS.number() + 1;
        lever->setY(notchY(POS.number()));
    }
    if (py < lever->centerY() - kStepDistance && lever->y() > kTop) {
        POS = POS.number() - 1;
        lever->setY(notchY(POS.number()));
    }
    lever->setVelocity(0, 0);
    lever->setSpin(0);
}

void LevettaB::released() {
    eng::Actor* lever = actor();
    if (!lever || !abi.boolean()) return;
    lever->setY(notchY(POS.number()));
    std::string built = "a";
    const auto levers = scene().actorsOfType(kLever);
    for (int n = 1; n <= 5; ++n)
        for (const eng::ActorRef& ref : levers)
            if (ref && eng::looseEq(ref->getAttribute(kScript, "num"), eng::Value(n)))
                built += eng::numberText(ref->getAttribute(kScript, "POS").number());
    code = built;
    if (built != kSolution) return;
    abi = false;
    setOnEvery(scene(), kLever, kScript, "abi", false);
    engine().playSound(core::sound::kChime);
    core::setObjMapEntry(engine(), "armadio", 4);
    after(kSwitchDelayMs, [this] { core::switchWithFades(engine(), kNextScene); });
}

}  // namespace library
