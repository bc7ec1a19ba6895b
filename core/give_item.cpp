/*
 * Adds an item's key to the inventory list, then has the current scene's bar show it.
 */
#include "core/give_item.h"

#include "core/close_up_pop.h"
#include "engine/engine.h"

namespace core {

void giveItem(eng::Engine& engine, const std::string& key, Shown shown) {
    inventoryListOf(engine)->push_back(eng::Value(key));
    eng::Scene* scene = engine.switcher().scene();
    if (!scene) return;
    if (shown == Shown::InCloseUp) openCloseUp(*scene, key);
    scene->sendEvent("invB", "refresh");
    // Must precede write, which looks up the caption by TXT.
    scene->setAttribute("invB", "TXT", eng::Value(key));
    scene->sendEvent("invB", "write");
}

}  // namespace core
