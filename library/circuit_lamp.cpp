#include "library/circuit_lamp.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "library/circuit_parts.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kNextScene = 58;
constexpr double kCountDelayMs = 500;
constexpr double kEndDelayMs = 1000;
constexpr int kLitToSolve = 3;
}  // namespace

void CircuitLamp::init() {
    onCollision(circuit::kPulse, [this](eng::Actor& pulse) { touched(pulse); });
}

void CircuitLamp::touched(eng::Actor& pulse) {
    scene().recycle(pulse);
    eng::Actor* lamp = actor();
    if (!lamp || lamp->animation() != "0") return;
    lamp->setAnimation("1");
    after(kCountDelayMs, [this] { count(); });
}

// The lamps' looks are their values; a look that is no number spoils the sum.
void CircuitLamp::count() {
    double sum = 0;
    for (const eng::ActorRef& ref : scene().actorsOfType(circuit::kLamp))
        if (ref) sum += eng::textToNumber(ref->animation());
    counter = sum;
    if (sum == kLitToSolve) {
        blocco = true;
        setOnEvery(scene(), circuit::kLamp, "circuitLamp", "blocco", true);
        setOnEvery(scene(), circuit::kPassiveLamp, "circuitLampP", "blocco", true);
        setOnEvery(scene(), circuit::kSplitter, "switchDirB", "blocco", true);
        setOnEvery(scene(), circuit::kPiece, "Crot", "blocco", true);
    }
    if (blocco.boolean()) {
        // Every count made under the lock ends the puzzle again; the engine keeps the first switch.
        core::setObjMapEntry(engine(), "circuito", 0);
        engine().playSound(core::sound::kCircuitLit);
        after(kEndDelayMs, [this] { core::switchWithFades(engine(), kNextScene); });
        return;
    }
    after(kEndDelayMs, [this] {
        if (eng::Actor* l = actor()) l->setAnimation("0");
    });
}

}  // namespace library
