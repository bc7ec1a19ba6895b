#pragma once
// Play on the real clock: frames run as the clock makes them due, each wake presenting the last.
#include <atomic>
#include <functional>

namespace eng {
class Engine;
}
namespace plat {
class Platform;
}

namespace app {

// Runs until `stop` is set, `closed()` says so or the game asks to quit; `beforeFrame` runs
// before each frame.
void runLive(eng::Engine& engine, plat::Platform& platform, const std::atomic<bool>& stop,
             const std::function<void()>& beforeFrame, const std::function<bool()>& closed);

}  // namespace app
