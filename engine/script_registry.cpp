/*
 * Finds script factories by name or id, giving a pointer into the registry's own maps, or null
 * when none is registered.
 */
#include "engine/script_registry.h"

namespace eng {

// Adding other entries does not invalidate the pointer, as map nodes stay in place.
const ScriptRegistry::Factory* ScriptRegistry::findBehaviour(const std::string& name) const {
    auto it = behaviours_.find(name);
    return it == behaviours_.end() ? nullptr : &it->second;
}

const ScriptRegistry::Factory* ScriptRegistry::findSceneSheet(int id) const {
    auto it = sceneSheets_.find(id);
    return it == sceneSheets_.end() ? nullptr : &it->second;
}

const ScriptRegistry::Factory* ScriptRegistry::findActorSheet(int id) const {
    auto it = actorSheets_.find(id);
    return it == actorSheets_.end() ? nullptr : &it->second;
}

}  // namespace eng
