#pragma once
#include "engine/script_registry.h"

namespace library {

// Registers every script of this folder.
void registerScripts(eng::ScriptRegistry& r);

void registerDiscsAndSwaps(eng::ScriptRegistry& r);
void registerMachinesAndEffects(eng::ScriptRegistry& r);

}  // namespace library
