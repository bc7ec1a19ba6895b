#pragma once
// Play on the simulated clock: the recording platform's clock follows the engine's frames.
#include <cstdint>

namespace eng {
class Engine;
}
namespace plat {
class TestPlatform;
}

namespace app {

// Runs the next frame at its frame time and presents it.
void runFrame(eng::Engine& engine, plat::TestPlatform& platform);

// Runs frames until the frame time has reached `micros` (at least one frame when none ran yet).
void runUntil(eng::Engine& engine, plat::TestPlatform& platform, std::int64_t micros);

}  // namespace app
