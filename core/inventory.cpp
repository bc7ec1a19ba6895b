/*
 * Builds the list's attribute name from `quenmar` at each call, so nothing here caches the episode
 * or the list.
 */
#include "core/inventory.h"

namespace core {

std::string episode(eng::Engine& engine) {
    return engine.attributes().get("quenmar").text();
}

std::string inventoryName(eng::Engine& engine) {
    return "inventario" + episode(engine);
}

eng::ListPtr inventoryListOf(eng::Engine& engine) {
    eng::Value& slot = engine.game(inventoryName(engine));
    // `slot` refers to the attribute itself, so the new list is stored there and callers can
    // dereference the result unchecked.
    if (!slot.isList()) slot = eng::Value::newList();
    return slot.list();
}

}  // namespace core
