/*
 * Hides its actor once at creation, if there is one.
 */
#include "library/actor_events_633.h"

#include "engine/actor.h"

namespace library {

void ActorEvents_633::init() {
    if (eng::Actor* figure = actor()) figure->setOpacity(0);
}

}  // namespace library
