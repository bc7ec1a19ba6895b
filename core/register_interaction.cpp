/*
 * Binds behaviours under the names by which scripts address them, such as "QVedit", and actor
 * sheets under their actor type number; 223 is the type that POPupOpenB creates.
 */
#include "core/actor_events_698.h"
#include "core/actor_events_852.h"
#include "core/close_up_pop.h"
#include "core/obj_take_b.h"
#include "core/pointer.h"
#include "core/popup_open_b.h"
#include "core/qv_edit.h"
#include "core/registration.h"

namespace core {

void registerInteraction(eng::ScriptRegistry& r) {
    r.behaviour<OBJtakeB>("OBJtakeB");
    r.actorSheet<ActorEvents_698>(698);
    r.actorSheet<ActorEvents_852>(852);
    r.behaviour<POPupOpenB>("POPupOpenB");
    r.actorSheet<ActorEvents_223>(223);
    r.behaviour<QVedit>("QVedit");
    r.actorSheet<ActorEvents_185>(185);
}

}  // namespace core
