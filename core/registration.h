#pragma once
#include "engine/script_registry.h"

namespace core {

// Registers every script of the point-and-click core.
void registerScripts(eng::ScriptRegistry& r);

// One per unit group, each in its own file.
void registerInventory(eng::ScriptRegistry& r);  // bar, captions, autosave, slots
void registerInteraction(
    eng::ScriptRegistry& r);  // pick-up, examinables, close-up, text box, pointer
void registerNavigation(eng::ScriptRegistry& r);  // doors, arrows, hot-spots, small effects

}  // namespace core
