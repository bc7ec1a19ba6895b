#include "app/simulated_play.h"

#include "engine/engine.h"
#include "platform/frame_clock.h"
#include "platform/headless/headless_platform.h"

namespace app {

void runFrame(eng::Engine& engine, plat::HeadlessPlatform& platform) {
    // The engine counts its own frames; the platform's clock shows the same time within it.
    platform.setTime(plat::frameTimeMicros(engine.frameIndex() + 1));
    engine.frame();
    platform.present(engine.displayList());
}

void runUntil(eng::Engine& engine, plat::HeadlessPlatform& platform, std::int64_t micros) {
    if (engine.frameIndex() < 0) runFrame(engine, platform);
    while (engine.nowMicros() < micros) runFrame(engine, platform);
}

}  // namespace app
