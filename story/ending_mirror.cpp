/*
 * Starts the sound, fade and growth together; the scene switch runs on its own timer, which is set
 * even without an actor.
 */
#include "story/ending_mirror.h"

#include "core/game_state.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace story {

void ActorEvents_1018::init() {
    engine().playSound(core::sound::kGrow);
    if (eng::Actor* a = actor()) {
        a->setOpacity(0);
        a->fadeTo(1, 2);
        a->growTo(8, 8, 5);
    }
    after(3500, [this] { core::switchWithFades(engine(), core::room::kClosingFrame); });
}

}  // namespace story
