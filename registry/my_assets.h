#pragma once
// The game's start-up: configuration, the engine with the registry object, the resource list,
// the scene table and the initial scene.
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/platform.h"

namespace registry {

// Deployment settings (never built into the code).
struct Settings {
    std::string portalAppId;
    std::string portalKey;
    std::string makerUrl = "https://example.com/maker";
};

// Starts the game on a platform: returns the engine, already in the initial scene.
std::unique_ptr<eng::Engine> startGame(plat::Platform& platform, const Settings& settings = {});

}  // namespace registry
