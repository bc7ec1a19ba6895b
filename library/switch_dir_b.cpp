/*
 * Turns one live pulse into four and then swallows others during a cool-down. `abi` carries the
 * state between `touched` and the timer: a split clears it, and the end of the wait sets it again.
 */
#include "library/switch_dir_b.h"

#include "core/sounds.h"
#include "engine/engine.h"
#include "library/circuit_parts.h"

namespace library {

namespace {
constexpr double kDirections[4] = {0, 90, 180, 270};
}  // namespace

void SwitchDirB::init() {
    onCollision(circuit::kPulse, [this](eng::Actor& pulse) { touched(pulse); });
}

void SwitchDirB::touched(eng::Actor& pulse) {
    eng::Actor* splitter = actor();
    if (!splitter || !circuit::isLive(pulse)) return;
    if (!abi.boolean()) {
        scene().recycle(pulse);
        return;
    }
    engine().playSound(core::sound::kSpark);
    splitter->setAnimation("Animation 2");
    abi = false;
    scene().recycle(pulse);
    for (double dir : kDirections) circuit::sendPulse(scene(), *splitter, dir);
    after(circuit::kCoolDownMs, [this] {
        // Read when the wait ends, so a lock set during the cool-down also keeps the splitter from
        // becoming ready.
        if (blocco.boolean()) return;
        if (eng::Actor* s = actor()) s->setAnimation("Animation 1");
        abi = true;
    });
}

}  // namespace library
