#pragma once
// The item-use convention: a target accepts an inventory item only while `SELEZ` holds that
// item's key followed by "SEL", and uses it up through its own `_TOremove` and its own `remove`
// event, which hands the key to the scene's `invB`.
#include <string>

#include "engine/engine.h"
#include "engine/script.h"

namespace core {

// The selection value of an item: its key followed by "SEL".
std::string selectionOf(const std::string& key);
// True when `SELEZ` holds the item `key` as selected.
bool holds(eng::Engine& engine, const std::string& key);
// Hands `key` to the scene's `invB` (its `_TOremove`, then `remove`): every copy leaves the
// inventory, the selection is cleared and the bar is rebuilt. Nothing happens without `invB`.
void removeFromInventory(eng::Scene& scene, const std::string& key);

// Base of every script that takes an inventory item (doors, room objects, the boy...): it
// declares the text attribute "TOremove" and the custom event "remove", the relay to `invB`.
class ItemTarget : public eng::Script {
  public:
    ItemTarget();
    eng::Value TOremove;

  protected:
    // Uses up `key`: own `_TOremove` := key, then own `remove`. The target's sound, state and
    // the `SELEZ` "z" that most targets set afterwards stay with the target.
    void useUp(const std::string& key);
};

}  // namespace core
