/*
 * Starts the actor transparent, then fades it to full opacity.
 */
#include "story/ending_overlay.h"

#include "engine/engine.h"

namespace story {

void ActorEvents_314::init() {
    if (eng::Actor* a = actor()) {
        a->setOpacity(0);
        a->fadeTo(1, 0.7);
    }
}

}  // namespace story
