/*
 * Chains two timers: the first shows the actor and starts its fade, and the second, set inside the
 * first, recycles the actor once the fade's time is over.
 */
#include "puzzles/mirror_burst.h"

#include "core/sounds.h"
#include "engine/engine.h"

namespace puzzles {

namespace {
constexpr double kDarkMs = 200, kFadeMs = 800;
// The fade takes seconds, the timer milliseconds.
constexpr double kFadeSec = kFadeMs / 1000;
}  // namespace

void ActorEvents_342::init() {
    eng::Actor* a = actor();
    if (!a) return;
    a->keepActiveOffScreen = true;
    engine().playSound(core::sound::kBurst);
    a->setOpacity(0);
    after(kDarkMs, [this] {
        eng::Actor* burst = actor();
        if (!burst) return;
        burst->setOpacity(1);
        burst->fadeTo(0, kFadeSec);
        after(kFadeMs, [this] { scene().recycle(self()); });
    });
}

}  // namespace puzzles
