/*
 * Binds the inventory's two behaviours by name and its two arrow sheets by actor type number.
 */
#include "core/inv_arrows.h"
#include "core/inv_b.h"
#include "core/inv_pics_b.h"
#include "core/registration.h"

namespace core {

void registerInventory(eng::ScriptRegistry& r) {
    r.behaviour<InvB>("invB");
    r.behaviour<InvPicsB>("INVpicsB");
    r.actorSheet<ActorEvents_62>(62);  // invSX
    r.actorSheet<ActorEvents_64>(64);  // invDX
}

}  // namespace core
