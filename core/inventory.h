#pragma once
// The episode id and its inventory list ("inventario" + the episode id), as the bar reads them.
#include <string>

#include "engine/engine.h"

namespace core {

// The episode id, the game attribute `quenmar` ("tollard" in this episode).
std::string episode(eng::Engine& engine);
// Name of the inventory list game attribute: "inventario" + the episode id.
std::string inventoryName(eng::Engine& engine);
// The inventory list itself (shared: edits in place are seen by every holder); null when the
// attribute holds no list.
eng::ListPtr inventory(eng::Engine& engine);

}  // namespace core
