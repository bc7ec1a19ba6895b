// Headless throughput on the whole episode: tests/play/walkthrough.script played as
// `swingmere --headless --script` plays it, in frames a second. The process figure starts the
// binary and waits for it (start-up, every frame and the dumps); the in-process figures split
// the same run into the start-up and the frames, so each part's share shows.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "engine/engine.h"
#include "platform/headless/headless_platform.h"
#include "registry/my_assets.h"
#include "registry/settings.h"

// Handed to posix_spawn so that the child runs with this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Reported as a counter beside the measured rate; nothing here compares the two, so a slower run
// still completes.
constexpr double kFramesPerSecondTarget = 50000;
const std::string kScript = std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/walkthrough.script";

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A fresh directory for one run, removed with its contents at the end of the scope, so no data
// saved by one iteration reaches the next.
struct DataDir {
    DataDir() {
        std::string pattern = (fs::temp_directory_path() / "swingmere-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place and so needs the string's own writable buffer. If it
        // fails, path stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~DataDir() {
        // With an error_code remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::string path;
};

void BM_WalkthroughProcess(benchmark::State& state) {
    std::vector<app::ScriptStep> steps;
    std::string error;
    // The child reads the script by itself; the steps loaded here serve the frame count after the
    // loop. A script that cannot be loaded ends the benchmark before a process is started.
    if (!app::loadScript(kScript, steps, error)) return state.SkipWithError(error.c_str());
    double seconds = 0;
    long frames = 0;
    for (auto _ : state) {
        DataDir dir;
        const std::string dump = dir.path + "/dump.jsonl";
        std::vector<std::string> args = {SWINGMERE_BIN, "--headless", "--script", kScript,
                                         "--dump",      dump,         "--lang",   "en",
                                         "--data-dir",  dir.path};
        // These pointers lead into the strings of args, so args must stay alive and unchanged
        // until the spawn; the null pointer ends the list.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        // Descriptor 2 is the child's standard error; its standard output is left as it is.
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 0x1 /* O_WRONLY */, 0);
        auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        // The order matters: pid is waited for only after a successful spawn, and status is read
        // only after a successful wait. Death by a signal fails the run just as a non-zero exit
        // code does.
        bool ran = posix_spawn(&pid, SWINGMERE_BIN, &quiet, nullptr, argv.data(), environ) == 0 &&
                   waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // Summed by hand because the benchmark's own time also covers making and removing the
        // directory and building the arguments.
        seconds += secondsSince(start);
        posix_spawn_file_actions_destroy(&quiet);
        if (!ran) return state.SkipWithError("the walkthrough run failed");
    }
    // The frames the run plays, counted once in this process.
    {
        DataDir dir;
        plat::RecordingPlatform platform(SWINGMERE_ASSET_ROOT, dir.path);
        auto engine = registry::startGame(platform, registry::loadSettings(platform));
        engine->seed(1);
        std::ostringstream out;
        app::ScriptRunner(*engine, platform, out).run(steps, error);
        // The index of the last frame plus one: 1999 gives 2000 frames.
        frames = long(engine->frameIndex() + 1);
    }
    state.counters["frames"] = double(frames);
    // With 3000 frames, 5 iterations and 0.5 seconds in all this gives 30,000.
    state.counters["frames_per_s"] = double(frames) * double(state.iterations()) / seconds;
    state.counters["target_frames_per_s"] = kFramesPerSecondTarget;
}

void BM_WalkthroughInProcess(benchmark::State& state) {
    std::vector<app::ScriptStep> steps;
    std::string error;
    if (!app::loadScript(kScript, steps, error)) return state.SkipWithError(error.c_str());
    double startUp = 0, play = 0;
    long frames = 0;
    for (auto _ : state) {
        // Declared before the platform and the engine, so it is destroyed after both and the
        // directory outlives its users.
        DataDir dir;
        auto start = std::chrono::steady_clock::now();
        plat::RecordingPlatform platform(SWINGMERE_ASSET_ROOT, dir.path);
        platform.shareDecodedImages = false;  // decoded afresh, as a new process does
        auto engine = registry::startGame(platform, registry::loadSettings(platform));
        engine->seed(1);
        startUp += secondsSince(start);
        // The clock restarts here: platform, settings and engine count as start-up, the script run
        // and the engine's destruction as play.
        start = std::chrono::steady_clock::now();
        std::ostringstream out;
        if (!app::ScriptRunner(*engine, platform, out).run(steps, error))
            return state.SkipWithError(error.c_str());
        frames = long(engine->frameIndex() + 1);
        engine.reset();  // a save still being written finishes before the run ends
        play += secondsSince(start);
    }
    const double n = double(state.iterations());
    // The mean of one iteration, in milliseconds: 2 seconds over 5 iterations give 400.
    state.counters["startup_ms"] = 1000 * startUp / n;
    state.counters["play_ms"] = 1000 * play / n;
    // The frames alone, without the start-up.
    state.counters["play_frames_per_s"] = double(frames) * n / play;
}

BENCHMARK(BM_WalkthroughProcess)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WalkthroughInProcess)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
