#pragma once
// The four steps by which any script gives the player an item, and the fifth by which the boy
// shows a note he gives in the item close-up.
#include <string>

#include "core/inventory.h"

namespace eng {
class Engine;
}

namespace core {

// Where the given item shows first: only in the bar's caption, or also in the item close-up
// over the room (a note the giver wants read at once).
enum class Shown { InBar, InCloseUp };

// Appends the key to the inventory list, opens the close-up on it when `shown` asks for it,
// sends `refresh` to `invB`, sets its `TXT` to the key and sends `write`. A scene without
// `invB` ignores the events; the item is still held.
void giveItem(eng::Engine& engine, const std::string& key, Shown shown = Shown::InBar);

}  // namespace core
