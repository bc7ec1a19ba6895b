#pragma once
// What the house's puzzles share: their progress key in objMap, compared loosely (2 and "2" are
// one state; an absent key equals nothing), free hands (`SELEZ` "z"), and the way back to the
// room with black fades of `transiction` seconds each.
#include <string>

#include "engine/engine.h"

namespace puzzles {

// objMap[key] loosely equal to `value`.
bool keyIs(eng::Engine& engine, const std::string& key, const eng::Value& value);
// Writes objMap[key].
void setKey(eng::Engine& engine, const std::string& key, eng::Value value);
// `SELEZ` is "z": nothing selected, no close-up and no text open.
bool nothingSelected(eng::Engine& engine);
// Asks for the switch to `sceneId` with a fade-out and a fade-in of `transiction` seconds.
void switchWithFades(eng::Engine& engine, int sceneId);

}  // namespace puzzles
