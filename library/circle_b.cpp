#include "library/circle_b.h"

#include <cmath>
#include <string>

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kDisc = 515;
constexpr int kButton = 517;
constexpr int kBoxPart = 545;
constexpr const char* kBoxKey = "cassettaROT";
constexpr double kTurnDeg = 45;
constexpr double kStepDeg = 3;
constexpr int kLastStep = 14;  // 15 steps of 3 degrees
constexpr double kOpenDelayMs = 500;
constexpr double kPartsGoneMs = 2000;
constexpr double kPartsSpeed = 30;

// The actor's angle to the nearest whole degree.
double wholeDegrees(const eng::Actor& a) {
    return eng::roundHalfUp(a.angle());
}

// Turns by `deg`; a disc that reaches 360 stands at 0.
void turnWrapped(eng::Actor& a, double deg) {
    a.turnBy(deg);
    if (wholeDegrees(a) == 360) a.setAngle(0);
}

void armButtons(eng::Scene& scene, bool on) {
    setOnEvery(scene, kButton, "CbuttonB", "abi", on);
}
}  // namespace

void CircleB::init() {
    eng::Actor* disc = actor();
    if (!disc) return;
    disc->setAnimation(Ctype.text());
    if (core::keyIs(engine(), kBoxKey, 1)) {
        // Scrambled: n + 3 eighth turns for the disc whose look is n; no number, no turn.
        const double n = eng::Value(disc->animation()).leadingNumber();
        for (int i = 0; !std::isnan(n) && i < n + 3; ++i) turnWrapped(*disc, kTurnDeg);
    }
    after(50, [this] {
        eng::Actor* d = actor();
        if (d && core::keyIs(engine(), Ctype.text(), 1)) d->setOpacity(0);  // still takes presses
    });
    onPress([this] { press(); });
    onFrame([this] { step(); });
}

// Each disc takes only its own item; the use clears the selection, which ends the tests.
void CircleB::press() {
    for (const char* number : {"1", "2", "3", "4"}) {
        eng::Actor* disc = actor();
        if (!disc) return;
        const std::string item = std::string("disco") + number;
        if (!core::holds(engine(), item) || disc->animation() != number) continue;
        core::setObjMapEntry(engine(), number, 0);
        useUp(item);
        disc->setOpacity(1);
    }
}

void CircleB::startTurn() {
    eng::Actor* disc = actor();
    if (!disc) return;
    if (core::keyIs(engine(), Ctype.text(), 0)) {
        counter = 0;
        rot = true;
    } else {
        armButtons(scene(), true);  // not in place: nothing turns
    }
}

void CircleB::step() {
    eng::Actor* disc = actor();
    if (!disc || !rot.boolean()) return;
    disc->turnBy(kStepDeg);
    counter = counter.number() + 1;
    if (counter.number() > kLastStep) endTurn();
}

void CircleB::endTurn() {
    eng::Actor* disc = actor();
    rot = false;
    if (wholeDegrees(*disc) == 360) disc->setAngle(0);
    int away = 0;
    for (const eng::ActorRef& ref : scene().actorsOfType(kDisc))
        if (ref && wholeDegrees(*ref.get()) != 0) ++away;
    ROTcounter = away;
    if (away != 0) {
        armButtons(scene(), true);
        return;
    }
    // Solved: the buttons stay disarmed.
    after(kOpenDelayMs, [this] {
        engine().playSound(core::sound::kChime);
        core::setObjMapEntry(engine(), kBoxKey, 0);
        for (const eng::ActorRef& ref : scene().actorsOfType(kBoxPart))
            if (eng::Actor* part = ref.get()) part->setVelocity(kPartsSpeed, part->velocityY());
    });
    after(kOpenDelayMs + kPartsGoneMs, [this] {
        for (const eng::ActorRef& ref : scene().actorsOfType(kBoxPart)) scene().recycle(ref);
    });
}

}  // namespace library
