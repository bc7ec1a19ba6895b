/*
 * Makes the actor transparent at its start in `salaMusica` only.
 */
#include "story/ending_father.h"

#include "engine/engine.h"

namespace story {

void ActorEvents_1028::init() {
    eng::Actor* a = actor();
    if (a && scene().name() == "salaMusica") a->setOpacity(0);
}

}  // namespace story
