#pragma once
// The save slot "mySave" as the front end uses it; outcomes are not looked at (the engine logs
// a failure and keeps the old slot whole).
#include "engine/engine.h"

namespace frontend {

void saveGame(eng::Engine& engine);
void loadGame(eng::Engine& engine);

}  // namespace frontend
