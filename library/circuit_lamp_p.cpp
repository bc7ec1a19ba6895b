/*
 * Lights a passive lamp when a pulse meets it dark and lets a timer put it out.
 */
#include "library/circuit_lamp_p.h"

#include "core/sounds.h"
#include "engine/engine.h"
#include "library/circuit_parts.h"

namespace library {

namespace {
constexpr double kLitMs = 2000;
}  // namespace

void CircuitLampP::init() {
    onCollision(circuit::kPulse, [this](eng::Actor&) {
        eng::Actor* lamp = actor();
        if (!lamp || lamp->animation() != "Animation 0") return;
        engine().playSound(core::sound::kSpark);
        lamp->setAnimation("Animation 1");
        after(kLitMs, [this] {
            // Tested when the time is up, so a lock set while the lamp was lit counts.
            if (blocco.boolean()) return;
            if (eng::Actor* l = actor()) l->setAnimation("Animation 0");
        });
    });
}

}  // namespace library
