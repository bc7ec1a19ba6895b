// swingmere-host: the mobile wrapper on the desktop. An 800x520 window: the game module Game1.so,
// loaded from this program's own files, on the 800x480 stage at the top, and under it a strip
// with the home button (reloads the game) and the link clips; the advertising, push and
// connectivity clients are stand-ins that contact nothing.
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/command_line.h"
#include "platform/frame_clock.h"
#include "platform/program_files.h"
#include "platform/sdl/display_check.h"
#include "platform/sdl/sdl_platform.h"
#include "wrapper/ad_client.h"
#include "wrapper/connectivity_monitor.h"
#include "wrapper/game_loader.h"
#include "wrapper/host.h"
#include "wrapper/host_layout.h"
#include "wrapper/host_settings.h"
#include "wrapper/push_client.h"

namespace {

// Set by the signal handler and polled by the loop in main(), its only link to the handler. It is
// atomic because the handler can interrupt the program at any point.
std::atomic<bool> stopRequested{false};

void onSignal(int) {
    stopRequested = true;
}

const char* kHelp =
    "usage: swingmere-host [options]\n"
    "\n"
    "Runs the game in its mobile wrapper: the game module Game1.so from this program's files\n"
    "on the stage, the home button (reloads the game) and the link clips under it.\n"
    "\n"
    "  --assets DIR     the folder that holds assets/ (default: found from this program's\n"
    "                   place, ../share/swingmere when installed, else the build tree's)\n"
    "  --data-dir DIR   the user data folder for the save, the log and swingmere-host.ini\n"
    "  --lang CODE      the device language the game sees (en, it, pt-BR...)\n"
    "  --alert TEXT     a push notification arrives with this alert text after the start;\n"
    "                   pressing the alert dismisses it, and an http or https address opens\n"
    "  --help           this text\n"
    "\n"
    "swingmere-host.ini in the data folder holds the deployment settings:\n"
    "  [ads] supported, banner_unit, interstitial_unit\n"
    "  [push] supported, available, app_id, project_number\n"
    "  [network] probe_address, reachable\n"
    "  [links] developer1, developer2, video\n";

struct Options {
    // An empty string stands for an option that was not given as well as for one given empty.
    // main() relies on this for `assets` when it picks its exit status.
    std::string assets, dataDir, lang;
    std::vector<std::string> alerts;
    bool help = false;
};

// As the game's, but an empty value is a value: "--lang ''" leaves the language to the system.
bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    plat::CommandLine line(/*emptyIsMissing=*/false);
    line.flag("-h,--help", o.help);
    line.value("--assets", o.assets);
    line.value("--data-dir", o.dataDir);
    line.value("--lang", o.lang);
    line.values("--alert", o.alerts);
    // The result is empty on success; otherwise it names the offending option and says what kind
    // of error it is, and anything but an unknown option is reported as a missing value.
    auto wrong = line.parse(argc, argv);
    if (!wrong) return true;
    error = wrong->kind == plat::CommandLineError::Kind::UnknownOption
                ? "unknown option " + wrong->option
                : wrong->option + " needs a value";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!parseOptions(argc, argv, o, error)) {
        std::cerr << "swingmere-host: " << error << " (see --help)\n";
        return 2;
    }
    // Answered before the asset search and the display check, so the help works without either.
    if (o.help) {
        std::cout << kHelp;
        return 0;
    }
    std::string assetRoot = plat::chooseAssetRoot(o.assets, SWINGMERE_INSTALLED_ASSET_ROOT,
                                                  SWINGMERE_BUILT_ASSET_ROOT, error);
    if (assetRoot.empty()) {
        std::cerr << "swingmere-host: " << error << '\n';
        return o.assets.empty() ? 1 : 2;  // none found, or a bad command line
    }
    if (!plat::sdl::displayAvailable()) {
        std::cerr << "swingmere-host: no display available\n";
        return 1;
    }

    // The strip's 40 pixels are added to the stage's height: 480 + 40 gives the 520-pixel window.
    plat::sdl::SdlOptions so{assetRoot, o.dataDir, o.lang, wrapper::kStripHeight};
    auto platform = plat::sdl::SdlPlatform::create(so, error);
    if (!platform) {
        std::cerr << "swingmere-host: " << error << '\n';
        return 1;
    }

    // Installed after the platform is made, so these handlers replace any that SDL set during its
    // own start-up.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // The clients share one `reachable` value, so they agree about the network. The host keeps
    // references to the platform and the clients, so it is declared last and destroyed first.
    wrapper::HostSettings settings = wrapper::loadHostSettings(*platform);
    wrapper::AdClient ads(*platform, settings.adsSupported, settings.reachable);
    wrapper::PushClient push(settings.pushSupported, settings.pushAvailable, settings.reachable);
    wrapper::ConnectivityMonitor monitor(settings.reachable);
    wrapper::Host host(*platform, settings, ads, push, monitor, wrapper::findGameModule());
    host.start();
    // notify() drops its text until the device is registered, so this has to follow start().
    // Alerts stack: with "--alert A --alert B", B is on top and is dismissed first.
    for (const std::string& text : o.alerts) push.notify(text);

    plat::FramePacer pacer(platform->nowMicros());
    while (!stopRequested && !platform->quitRequested() && !host.quitRequested()) {
        int due = pacer.due(platform->nowMicros());
        // Runs every frame that has fallen due, but stops between two frames once the host asks to
        // quit.
        for (int i = 0; i < due && !host.quitRequested(); ++i) host.frame();
        // One picture per pass is enough: if three frames were due, only the last one's picture is
        // shown.
        if (due > 0) host.present();
        // Pumped even when no frame was due, so window events are still taken in between frames.
        platform->pumpEvents();
        // The clock is read again because the frames above took time; a wait of zero or less goes
        // straight to the next pass.
        std::int64_t wait = pacer.waitMicros(platform->nowMicros());
        if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
    }
    return 0;
}
