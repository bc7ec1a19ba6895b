#include "library/boccetti_seq_b.h"

#include <string>

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace library {

namespace {
constexpr const char* kEmpty = "Animation 4";
constexpr double kStepPx = 32;
constexpr double kStepSpeed = 18;  // engine velocity units
// The look of the slot standing at place p, at index p - 1, once the machine has run.
constexpr const char* kFinalOrder[4] = {"3", "1", "4", "2"};
}  // namespace

void BoccettiSEQB::init() {
    eng::Actor* slot = actor();
    if (!slot) return;
    if (core::keyIs(engine(), "macchinaBoccetti", 1)) {
        const int n = eng::boundedInt(num.number());
        if (n == 4) {
            slot->setAnimation("4");
        } else if (n >= 1 && n <= 3 && num.number() == n) {
            const std::string bottle = std::to_string(n);
            // A bottle not yet in keeps the look the scene gives.
            if (core::keyIs(engine(), "bb" + bottle, 0)) slot->setAnimation(bottle);
        }
    } else {
        const double p = pos.number();
        if (p >= 1 && p <= 4 && p == double(int(p))) slot->setAnimation(kFinalOrder[int(p) - 1]);
    }
    onPress([this] { press(); });
    onFrame([this] { step(); });
}

void BoccettiSEQB::press() {
    eng::Actor* slot = actor();
    if (!slot || slot->animation() != kEmpty) return;
    for (const char* bottle : {"1", "2", "3"}) {
        const std::string key = std::string("b") + bottle;
        if (!core::holds(engine(), key)) continue;
        engine().playSound(core::sound::kChime);
        core::setObjMapEntry(engine(), "b" + key, 0);
        TOremove = key;
        slot->setAnimation(bottle);
        runEvent("remove");
        return;
    }
}

void BoccettiSEQB::startStep(int direction) {
    eng::Actor* slot = actor();
    if (!slot) return;
    xx = slot->x();
    move = true;
    slot->setVelocity(direction * kStepSpeed, slot->velocityY());
}

// Ends by distance, not by time, exactly one step from where it began.
void BoccettiSEQB::step() {
    eng::Actor* slot = actor();
    if (!slot || !move.boolean()) return;
    const double vx = slot->velocityX(), start = xx.number();
    const bool right = vx > 0 && slot->x() > start + kStepPx;
    const bool left = vx < 0 && slot->x() < start - kStepPx;
    if (!right && !left) return;
    slot->setVelocity(0, slot->velocityY());
    slot->setX(right ? start + kStepPx : start - kStepPx);
    move = false;
    xx = slot->x();
    pos = pos.number() + (right ? 1 : -1);
}

}  // namespace library
