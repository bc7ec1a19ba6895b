/*
 * Recycles its actor at creation when the entry under its type name is 0; otherwise a press can
 * exchange it for an inventory item.
 */
#include "core/actor_events_852.h"

#include "core/game_state.h"
#include "core/give_item.h"
#include "engine/engine.h"

namespace core {

void ActorEvents_852::init() {
    if (objMapIsZero(engine(), actor()->typeName())) {
        scene().recycle(self());
        return;
    }
    onPress([this] { press(); });
}

void ActorEvents_852::press() {
    if (!handsFree(engine())) return;
    // A key never set does not count as zero, so the press is ignored until 0 is written there.
    if (!objMapIsZero(engine(), "sportelloFiore")) return;
    setObjMapEntry(engine(), "chiaveQ", eng::Value(0));
    giveItem(engine(), "chiavelab");
    scene().recycle(self());
}

}  // namespace core
