#pragma once
// Play on the simulated clock: the headless platform's clock follows the engine's frames.
#include <cstdint>

namespace eng {
class Engine;
}
namespace plat {
class HeadlessPlatform;
}

namespace app {

// Runs the next frame at its frame time and presents it.
void runFrame(eng::Engine& engine, plat::HeadlessPlatform& platform);

// Runs frames until the frame time has reached `micros` (at least one frame when none ran yet).
void runUntil(eng::Engine& engine, plat::HeadlessPlatform& platform, std::int64_t micros);

}  // namespace app
