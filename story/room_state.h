#pragma once
// What every room object of the house reads and writes: its state in objMap (under its type
// name or a fixed key, compared loosely so that 2 and "2" are one state), the selection, and
// the switch into a close-up or the next room with black fades of `transiction` seconds.
#include <string>

#include "engine/engine.h"

namespace story {

// objMap[key] loosely equal to `state` (an absent key equals nothing).
bool stateIs(eng::Engine& engine, const std::string& key, int state);
// objMap[key] read as a number: an absent key counts 0, a text gives the decimal number it
// begins with ("3x" is 3), NaN when it begins with none ("" too).
double stateNumber(eng::Engine& engine, const std::string& key);
// The look named after objMap[key]: its text ("3" for the number 3 and for the text "3").
std::string stateLook(eng::Engine& engine, const std::string& key);
void setState(eng::Engine& engine, const std::string& key, eng::Value value);

// `SELEZ` is "z": nothing selected and nothing open.
bool nothingSelected(eng::Engine& engine);

// Switches to `sceneId` with a black fade-out and fade-in of `transiction` seconds each.
void switchWithFades(eng::Engine& engine, int sceneId);

}  // namespace story
