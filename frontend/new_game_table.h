#pragma once
// The state a new game of this episode starts from: episode id, room fade time, a start value
// for every progress key of objMap, and an empty inventory.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/value.h"

namespace frontend {

struct NewGameKey {
    std::string key;
    eng::Value value;
};

// The 47 objMap keys in the order they are written.
const std::vector<NewGameKey>& newGameKeys();
// How many keys are written before the inventory is emptied.
constexpr size_t kKeysBeforeInventory = 11;

// All writes in one step, in their order: quenmar, transiction, keys 1-11, the inventory list
// emptied in place, keys 12-47, then `pendingGifts` emptied and `pointerDraw` true. objMap is
// edited in place; nothing is saved.
void writeNewGameTable(eng::Engine& engine);

// A game attribute's list, emptied in place (a new empty list when it holds none).
void emptyListInPlace(eng::Engine& engine, const std::string& name);

}  // namespace frontend
