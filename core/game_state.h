#pragma once
// The room rules every script of the house reads by: the state of an object in `objMap` (under
// its type name or a fixed key, compared loosely so that 2 and "2" are one state, a key never
// set equal to nothing), the free hand (`SELEZ` "z") and the switch into the next scene with
// black fades of `transiction` seconds.
#include <string>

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
// `objMap`[key] loosely equal to `state`.
bool keyIs(eng::Engine& engine, const std::string& key, const eng::Value& state);
// True when `objMap`[key] is loosely "0" (the number 0 or the text "0"; absent is not).
bool objMapIsZero(eng::Engine& engine, const std::string& key);
// `objMap`[key] read as a number: an absent key counts 0, a text gives the decimal number it
// begins with ("3x" is 3), NaN when it begins with none ("" too).
double keyNumber(eng::Engine& engine, const std::string& key);
// `objMap`[key] as text, the name of the look that shows it ("3" for the number 3 and the text).
std::string keyText(eng::Engine& engine, const std::string& key);

// `SELEZ` is "z": the hand is free, nothing is selected and no close-up or text is open.
bool handsFree(eng::Engine& engine);

// The length of a room switch's fade-out and of its fade-in, `transiction` seconds.
double transitionFade(eng::Engine& engine);
// Asks for the switch to `sceneId` with a black fade-out and fade-in of `transiction` seconds
// each; an id the scene table lacks is only logged.
void switchWithFades(eng::Engine& engine, int sceneId);
// The same, to the scene the table names `sceneName`.
void switchWithFades(eng::Engine& engine, const std::string& sceneName);

}  // namespace core
