#pragma once
// The episode id and its inventory list ("inventario" + the episode id), as the bar reads them
// and every giver appends to them.
#include <string>

#include "engine/engine.h"

namespace core {

// The episode id, the game attribute `quenmar` ("tollard" in this episode).
std::string episode(eng::Engine& engine);
// Name of the inventory list game attribute: "inventario" + the episode id.
std::string inventoryName(eng::Engine& engine);
// The inventory list itself, created empty if the attribute holds no list. Shared: edits in
// place are seen by every holder.
eng::ListPtr inventoryListOf(eng::Engine& engine);

}  // namespace core
