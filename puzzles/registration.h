#pragma once
#include "engine/script_registry.h"

namespace puzzles {

// Registers every script of this folder.
void registerScripts(eng::ScriptRegistry& r);

void registerGames(eng::ScriptRegistry& r);
void registerCloseUps(eng::ScriptRegistry& r);

}  // namespace puzzles
