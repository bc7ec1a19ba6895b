/*
 * Records the flower as grown first, then plays the change out on timers: the tube stops at 2000
 * ms, and the flowers start to grow at 3000 ms and reach full size at 4000 ms.
 */
#include "library/tubo_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace library {

namespace {
constexpr int kFlower = 844;
constexpr double kRunMs = 2000;
constexpr double kGrowDelayMs = 1000;
constexpr double kGrowSec = 1;
}  // namespace

void TuboB::go() {
    core::setObjMapEntry(engine(), "fiore", 1);
    engine().playSound(core::sound::kPipeRun);
    if (eng::Actor* tube = actor()) tube->setAnimation("1");
    after(kRunMs, [this] {
        if (eng::Actor* tube = actor()) tube->setAnimation("0");
    });
    // Both timers start at the same moment, so this delay has to include the tube's run.
    after(kRunMs + kGrowDelayMs, [this] {
        for (const eng::ActorRef& ref : scene().actorsOfType(kFlower)) {
            eng::Actor* flower = ref.get();
            if (!flower) continue;
            flower->setOpacity(1);
            flower->growTo(1, 1, kGrowSec);
        }
    });
}

}  // namespace library
