// Start-up as a player's process pays it: the game binary started headless on a one-frame script,
// from the spawn to its first frame's line, beside the bare program that does the same reads,
// parse and decodes of the splash's pictures (bare_headless.cpp), the two in turn. The figure
// is the median ratio of the pairs, beside its 1.2 x target.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/headless/headless_platform.h"
#include "registry/my_assets.h"
#include "registry/resource_list.h"
#include "registry/settings.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kTargetRatio = 1.2;

// Milliseconds from the spawn to the program's first line on its standard output; negative when
// it could not be run to a clean end.
double msToFirstLine(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    double ms = -1;
    char c;
    if (rc == 0 && read(fds[0], &c, 1) == 1)
        ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    while (rc == 0 && read(fds[0], &c, 1) == 1) {
    }
    close(fds[0]);
    int status = 0;
    if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return ms;
}

// The bare program's work: the files the start-up reads, the resource data's parse and the
// decodes of the splash's pictures.
bool writeWork(const std::string& dir, const std::string& list) {
    plat::RecordingPlatform platform(SWINGMERE_ASSET_ROOT, dir);
    auto engine = registry::startGame(platform, registry::loadSettings(platform));
    engine->frame();
    std::ofstream out(list);
    const std::string root = SWINGMERE_ASSET_ROOT;
    for (const std::string& p : platform.textsRead) out << "R " << root << "/" << p << '\n';
    for (const std::string& p : platform.imagesLoaded) out << "R " << root << "/" << p << '\n';
    out << "J " << root << "/assets/data/resources.json\n";
    for (const auto& item : engine->displayList().items) {
        const auto* img = std::get_if<plat::ImageItem>(&item.what);
        if (!img) continue;
        for (const registry::ResourceEntry& entry : registry::resourceList())
            for (const registry::ResourceFile& file : entry.files())
                if (!file.text && engine->resourceMap().image(file.key) == img->image)
                    out << "D " << root << "/assets/graphics/1x/" << file.name << '\n';
    }
    return bool(out);
}

void BM_StartUpProcess(benchmark::State& state) {
    std::string dir = (fs::temp_directory_path() / "swingmere-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return state.SkipWithError("cannot make a data folder");
    const std::string list = dir + "/work.list", script = dir + "/one-frame.script";
    std::ofstream(script) << "frames 1\ndump\n";
    if (!writeWork(dir + "/data", list)) return state.SkipWithError("cannot write the work list");
    std::vector<double> game, bare, ratio;
    for (auto _ : state) {
        double g = msToFirstLine(
            {SWINGMERE_BIN, "--headless", "--script", script, "--data-dir", dir + "/data"});
        double b = msToFirstLine({SWINGMERE_BARE_HEADLESS, list});
        if (g < 0 || b < 0) return state.SkipWithError("a start-up run failed");
        game.push_back(g);
        bare.push_back(b);
        ratio.push_back(g / b);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["game_ms"] = median(game);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(ratio);
    state.counters["target_ratio"] = kTargetRatio;
    state.SetLabel(median(ratio) <= kTargetRatio ? "within the 1.2 x target"
                                                 : "over the 1.2 x target");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

BENCHMARK(BM_StartUpProcess)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
