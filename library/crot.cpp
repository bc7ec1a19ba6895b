/*
 * Turns circuit pieces and relays pulses through them. A press only sets `rot` and `counter`, here
 * and on the link group, and each piece then turns itself frame by frame. Relaying replaces the
 * arriving pulse with a new one, and `abi` holds further pulses off until the cool-down ends.
 */
#include "library/crot.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "library/circuit_parts.h"

namespace library {

namespace {
constexpr const char* kScript = "Crot";
constexpr double kStepDeg = 2;
constexpr double kQuarter = 90;
}  // namespace

void Crot::init() {
    onPress([this] { press(); });
    onFrame([this] {
        if (rot.boolean()) turn();
    });
    onCollision(circuit::kPulse, [this](eng::Actor& pulse) { touched(pulse); });
}

void Crot::press() {
    // `abi` counts here too: a piece cooling down after a pulse cannot be pressed.
    if (!core::handsFree(engine()) || blocco.boolean() || !abi.boolean() || rot.boolean()) return;
    engine().playSound(core::sound::kTurn);
    counter = 0;
    rot = true;
    if (num.number() == 0) return;
    // The fellows turn whatever state they are in.
    for (const eng::ActorRef& ref : scene().actorsOfType(circuit::kPiece)) {
        if (!ref || !eng::looseEq(ref->getAttribute(kScript, "num"), num)) continue;
        ref->setAttribute(kScript, "counter", 0);
        ref->setAttribute(kScript, "rot", true);
    }
}

void Crot::turn() {
    eng::Actor* piece = actor();
    if (!piece) return;
    // Steps of 2 take `counter` from 0 to 90 in 45 frames; the next frame only clears `rot`.
    if (counter.number() < kQuarter) {
        counter = counter.number() + kStepDeg;
        piece->turnBy(kStepDeg);
        // A turn that started at 270 reaches 360 and is set back to 0.
        if (piece->angle() > 359) piece->setAngle(0);
    } else {
        rot = false;
    }
}

// Turning or locked, a piece still passes pulses on in the direction it faces now.
void Crot::touched(eng::Actor& pulse) {
    eng::Actor* piece = actor();
    if (!piece || !circuit::isLive(pulse)) return;
    scene().recycle(pulse);
    if (!abi.boolean()) return;  // cooling down: swallowed
    abi = false;
    circuit::sendPulse(scene(), *piece, piece->angle());
    coolDown();
}

void Crot::go() {
    eng::Actor* piece = actor();
    if (!piece || !master.boolean()) return;
    abi = false;
    circuit::sendPulse(scene(), *piece, piece->angle());
    coolDown();
}

void Crot::coolDown() {
    after(circuit::kCoolDownMs, [this] { abi = true; });
}

}  // namespace library
