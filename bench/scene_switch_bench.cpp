// The frame that builds a scene on a switch with fades. Every scene of the table is switched to
// once from the one before; the figures are the median and the worst of those frames, beside the
// 4 ms target.
//   - paced, as the window plays it: frames at the game's 65 a second and pictures decoded as
//     the window decodes them, so the next scene's are decoded on the worker while the old one
//     fades out;
//   - unpaced, as a headless run plays it: frames back to back, pictures decoded only when
//     their pixels are read, so there is no decoding to wait for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/bench_game.h"
#include "platform/frame_clock.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTargetMs = 4;

void buildFrames(benchmark::State& state, bench::BenchPictures pictures, bool paced) {
    std::vector<double> builds;
    for (auto _ : state) {
        bench::BenchGame game(pictures);
        if (!game.ok()) {
            state.SkipWithError(game.error().c_str());
            return;
        }
        const auto table = game.engine().sceneTable();
        game.newGame();
        builds.clear();
        for (const auto& [id, name] : table) {
            if (!game.engine().switcher().switchScene(id, 0.5, 0.5)) continue;
            auto due = Clock::now();
            for (int guard = 0; guard < 120; ++guard) {
                if (paced) std::this_thread::sleep_until(due);
                due += std::chrono::microseconds(1000000 / plat::kFramesPerSecond);
                auto t = Clock::now();
                game.frame();
                double ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
                if (game.engine().switcher().state().fadingIn) {  // built in this frame
                    builds.push_back(ms);
                    break;
                }
            }
            game.runMs(600);  // the fade-in, unpaced
        }
    }
    std::sort(builds.begin(), builds.end());
    if (builds.empty()) return;
    state.counters["switches"] = double(builds.size());
    state.counters["buildMedianMs"] = builds[builds.size() / 2];
    state.counters["buildMaxMs"] = builds.back();
    state.counters["targetMs"] = kTargetMs;
    state.SetLabel(builds.back() <= kTargetMs ? "worst build frame within the 4 ms target"
                                              : "worst build frame over the 4 ms target");
}

void BM_FrameThatBuildsASceneAfterAFade(benchmark::State& state) {
    buildFrames(state, {.shared = false, .decodeOnRead = false}, true);
}

void BM_FrameThatBuildsASceneUnpaced(benchmark::State& state) {
    buildFrames(state, {.shared = false, .decodeOnRead = true}, false);
}

BENCHMARK(BM_FrameThatBuildsASceneAfterAFade)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FrameThatBuildsASceneUnpaced)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
