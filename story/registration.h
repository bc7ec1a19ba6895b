#pragma once
#include "engine/script_registry.h"

namespace story {

// Registers every script of this folder.
void registerScripts(eng::ScriptRegistry& r);

void registerPlot(eng::ScriptRegistry& r);
void registerRooms(eng::ScriptRegistry& r);

}  // namespace story
