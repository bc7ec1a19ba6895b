#pragma once
#include "engine/script_registry.h"

namespace frontend {

// Registers every script of the front end.
void registerScripts(eng::ScriptRegistry& r);

void registerGameFlow(
    eng::ScriptRegistry& r);  // splash, menu, play, new game, sibling starts, reset
void registerScreens(eng::ScriptRegistry& r);  // language, credits, options, links, leftovers

}  // namespace frontend
