/*
 * Recycles its actor at creation when the `objMap` entry under its type name is 0, so a key once
 * taken stays gone; otherwise a release may hand it over.
 */
#include "core/actor_events_698.h"

#include "core/game_state.h"
#include "core/give_item.h"
#include "engine/engine.h"

namespace core {

void ActorEvents_698::init() {
    if (eng::looseEq(objMapEntry(engine(), actor()->typeName()), eng::Value(0))) {
        scene().recycle(self());
        return;
    }
    onRelease([this] { release(); });
}

void ActorEvents_698::release() {
    const std::string key = actor()->typeName();
    if (!handsFree(engine())) return;
    if (!eng::looseEq(objMapEntry(engine(), key), eng::Value(1))) return;
    // An entry never written is not equal to 0, so the release ends here until something sets it.
    if (!eng::looseEq(objMapEntry(engine(), "quadretto"), eng::Value(0))) return;
    setObjMapEntry(engine(), key, eng::Value(0));
    giveItem(engine(), key);
    scene().recycle(self());
}

}  // namespace core
