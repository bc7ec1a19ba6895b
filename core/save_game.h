#pragma once
// The save slot "mySave" as the game uses it: the load of the menu's Play button and the
// autosave that first records the scene to resume in (the whole save is Engine::save).
// Outcomes are only traced (the engine logs a failure and keeps the old slot whole).
#include <optional>
#include <string>

#include "engine/engine.h"

namespace core {

// The resume attribute of an episode ("LOCtollard" for "tollard"); none for an unknown id.
std::optional<std::string> resumeAttribute(const std::string& episode);
// Restores every game attribute the slot holds; an empty or missing slot changes nothing.
void loadGame(eng::Engine& engine);
// Writes `sceneName` into the current episode's resume attribute, when it has one, then saves.
void autosave(eng::Engine& engine, const std::string& sceneName);

}  // namespace core
