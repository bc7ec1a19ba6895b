#pragma once
// The shared state the pick-ups and the close-up touch: `objMap` entries read loosely, the
// episode's inventory list, and the four steps by which any script gives the player an item.
#include <string>

#include "core/inventory.h"
#include "engine/value.h"

namespace eng {
class Engine;
}

namespace core {

// `objMap`'s map, replaced by an empty one only when the attribute holds no map at all.
eng::MapPtr objMapOf(eng::Engine& engine);
// `objMap`[key]; unset when the key (or the map itself) is absent.
eng::Value objMapEntry(eng::Engine& engine, const std::string& key);
// Writes `objMap`[key], creating the map if the game has none yet.
void setObjMapEntry(eng::Engine& engine, const std::string& key, eng::Value v);
// True when `objMap`[key] is loosely "0" (the number 0 or the text "0"; absent is not).
bool objMapIsZero(eng::Engine& engine, const std::string& key);

// Appends the key to the inventory list, sends `refresh` to `invB`, sets its `TXT` to the key
// and sends `write`. A scene without `invB` ignores the events; the item is still held.
void giveItem(eng::Engine& engine, const std::string& key);

}  // namespace core
