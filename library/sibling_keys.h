#pragma once
// What the sibling episodes' swap, disc and drawer puzzles share: their keys in objMap,
// compared loosely (2 and "2" are one state; a key never set equals nothing), the free-hands
// test, the pieces of one puzzle found by actor type, and the switch to the next scene.
#include <string>

#include "engine/engine.h"

namespace library {

// objMap[key] loosely equal to `state`.
bool keyIs(eng::Engine& engine, const std::string& key, const eng::Value& state);
// `SELEZ` is "z": nothing selected and nothing open.
bool handsFree(eng::Engine& engine);
// Writes `attr` of `script` on every live actor of `typeId`.
void setOnEvery(eng::Scene& scene, int typeId, const std::string& script, const std::string& attr,
                const eng::Value& v);
// Sends `event` to `script` on every live actor of `typeId`.
void sendToEvery(eng::Scene& scene, int typeId, const std::string& script,
                 const std::string& event);
// Sets the opacity of every live actor of a group at once (the navigation arrows are group 5).
void setGroupOpacity(eng::Scene& scene, int group, double opacity);
// Switches to `sceneId` with fades of `transiction` seconds; an id the table lacks is only logged.
void switchWithFades(eng::Engine& engine, int sceneId);

// Group of the navigation arrows, dimmed while a pop-up is open.
constexpr int kArrowsGroup = 5;

}  // namespace library
