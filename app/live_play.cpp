/*
 * Turns real elapsed time into frames: each pass runs the frames the pacer says are due, presents
 * the newest display list once, then sleeps for the wait the pacer gives.
 */
#include "app/live_play.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "platform/frame_clock.h"

namespace app {

namespace {

// A steady clock never steps back when the system time is changed, so pacing is unaffected.
std::int64_t realMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void runLive(eng::Engine& engine, plat::Platform& platform, const std::atomic<bool>& stop,
             const std::function<void()>& beforeFrame, const std::function<bool()>& closed) {
    plat::FramePacer pacer(realMicros());
    while (!stop && !closed() && !engine.input().quitRequested()) {
        int due = pacer.due(realMicros());
        // Quit is tested again here because one wake can owe several frames.
        for (int i = 0; i < due && !engine.input().quitRequested(); ++i) {
            beforeFrame();
            engine.frame();
        }
        if (due > 0) platform.present(engine.displayList());
        std::int64_t wait = pacer.waitMicros(realMicros());
        if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
    }
}

}  // namespace app
