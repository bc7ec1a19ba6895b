/*
 * Starts a sound, a fade and a growth together, then changes scene by timer.
 */
#include "story/ending_mirror.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace story {

namespace {
constexpr int kClosingFrame = 66;  // fineCornice
}  // namespace

void ActorEvents_1018::init() {
    engine().playSound(core::sound::kGrow);
    if (eng::Actor* a = actor()) {
        a->setOpacity(0);
        a->fadeTo(1, 2);
        a->growTo(8, 8, 5);
    }
    // Set outside the actor check, so the scene changes even without an actor.
    after(3500, [this] { core::switchWithFades(engine(), kClosingFrame); });
}

}  // namespace story
