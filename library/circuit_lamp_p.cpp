#include "library/circuit_lamp_p.h"

#include "engine/engine.h"
#include "library/circuit_parts.h"

namespace library {

namespace {
constexpr int kSparkSound = 640;
constexpr double kLitMs = 2000;
}  // namespace

void CircuitLampP::init() {
    onCollision(circuit::kPulse, [this](eng::Actor&) {
        eng::Actor* lamp = actor();
        if (!lamp || lamp->animation() != "Animation 0") return;
        engine().playSound(kSparkSound);
        lamp->setAnimation("Animation 1");
        after(kLitMs, [this] {
            if (blocco.boolean()) return;
            if (eng::Actor* l = actor()) l->setAnimation("Animation 0");
        });
    });
}

}  // namespace library
