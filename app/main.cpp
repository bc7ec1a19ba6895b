// swingmere: the game in a window, or on the headless platform (live, scripted or for one
// screenshot).
#include <atomic>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/live_play.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "app/simulated_play.h"
#include "app/window_module.h"
#include "engine/engine.h"
#include "platform/file_storage.h"
#include "platform/frame_clock.h"
#include "platform/headless/headless_platform.h"
#include "platform/program_files.h"
#include "platform/user_data_folder.h"
#include "registry/my_assets.h"
#include "registry/settings.h"

namespace {

std::atomic<bool> stopRequested{false};

void onSignal(int) {
    stopRequested = true;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

int runWindowed(const plat::sdl::WindowEntry& sdl, plat::Platform& platform) {
    auto engine = registry::startGame(platform, registry::loadSettings(platform));
    app::runLive(
        *engine, platform, stopRequested, [] {},
        [&] {
            sdl.pumpEvents(platform);
            return sdl.quitRequested(platform);
        });
    return 0;
}

int runHeadless(const app::Options& o, const std::string& assetRoot, const std::string& dataDir) {
    // A script is checked whole before the game starts, so a bad line costs no start-up.
    std::string script, error;
    if (!o.script.empty() && !app::checkScript(o.script, script, error)) {
        std::cerr << "swingmere: " << error << '\n';
        return 2;
    }
    plat::HeadlessPlatform platform(assetRoot, dataDir);
    platform.traceToStderr = true;
    // One game in the process: nothing to share, and the memory held is the game's own.
    platform.shareDecodedImages = false;
    // A scripted run reads back the sounds, addresses and traces of its steps.
    platform.recording = !o.script.empty();
    platform.language = o.lang.empty() ? "en" : lower(o.lang);
    auto engine = registry::startGame(platform, registry::loadSettings(platform));
    // Simulated runs reproduce: the same script plays the same way every time.
    if (!o.script.empty() || !o.screenshot.empty()) engine->seed(std::uint64_t(o.seed));

    if (!o.script.empty())
        return app::runScript(*engine, platform, script, o.script, o.dump, app::writeStagePicture);

    if (!o.screenshot.empty()) {
        app::runUntil(*engine, platform, eng::boundedMicros(double(*o.afterMs) * 1000));
        if (!app::writeStagePicture(engine->displayList(), o.screenshot, error)) {
            std::cerr << "swingmere: cannot write the screenshot: " << error << '\n';
            return 1;
        }
        return 0;
    }

    eng::Engine& e = *engine;
    app::runLive(
        e, platform, stopRequested,
        [&] { platform.setTime(plat::frameTimeMicros(e.frameIndex() + 1)); }, [] { return false; });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options o;
    std::string error;
    if (!app::parseOptions(argc, argv, o, error)) {
        std::cerr << "swingmere: " << error << " (see --help)\n";
        return 2;
    }
    if (o.help) {
        std::cout << app::helpText();
        return 0;
    }

    // Found from this program's own place unless named, so an installed tree runs from anywhere.
    std::string assetRoot = plat::chooseAssetRoot(o.assets, SWINGMERE_INSTALLED_ASSET_ROOT,
                                                  SWINGMERE_BUILT_ASSET_ROOT, error);
    if (assetRoot.empty()) {
        std::cerr << "swingmere: " << error << '\n';
        return o.assets.empty() ? 1 : 2;  // none found, or a bad command line
    }
    std::error_code ec;
    bool headless = o.headless || !o.screenshot.empty() || !o.script.empty();
    // SDL is loaded for the window here, and for a picture of the stage when one is asked for.
    const plat::sdl::WindowEntry* sdl = nullptr;
    if (!headless) {
        sdl = app::windowModule(error);
        if (!sdl) std::cerr << "swingmere: " << error << '\n';
    }
    std::string dataDir = o.dataDir.empty() ? plat::userDataFolder() : o.dataDir;
    if (dataDir.empty()) {
        std::cerr << "swingmere: no user data folder; keeping the save and log here\n";
        dataDir = std::filesystem::current_path(ec).string();
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    plat::ignoreFileSizeSignal();

    if (!headless) {
        if (!sdl) {
            std::cerr << "swingmere: no window without SDL; running headless\n";
        } else if (!sdl->displayAvailable()) {
            std::cerr << "swingmere: no display available; running headless\n";
        } else {
            plat::sdl::SdlOptions so{assetRoot, dataDir, o.lang};
            auto platform = sdl->openWindow(so, error);
            if (platform) return runWindowed(*sdl, *platform);
            std::cerr << "swingmere: " << error << "; running headless\n";
        }
    }
    return runHeadless(o, assetRoot, dataDir);
}
