#pragma once
#include "engine/script_registry.h"

namespace puzzles {

// Registers every script of this folder.
void registerScripts(eng::ScriptRegistry& r);

}  // namespace puzzles
