/*
 * A press counts the live actors of type 223 and creates one only when there is none, so repeated
 * presses cannot stack close-ups.
 */
#include "core/popup_open_b.h"

#include "core/game_state.h"
#include "engine/engine.h"

namespace core {

void POPupOpenB::init() {
    onPress([this] { press(); });
}

void POPupOpenB::press() {
    if (!handsFree(engine())) return;
    counter = 0;
    counter = counter.number() + double(scene().actorsOfType(223).size());
    if (counter.number() != 0) return;  // one close-up at a time
    eng::ActorRef view = scene().createActor(223, 141, 42, eng::Place::Front);
    if (view && actor()) view->setAnimation(actor()->typeName());
}

}  // namespace core
