// The memory the game holds: the pictures the resource map holds decoded, and the process's
// resident set after start-up and after every scene of the table has been played once for a
// second, so memory that scene changes leave behind shows as growth. Pictures are decoded as
// the window decodes them and held by this game alone (no decode shared across the process).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

#include "bench/bench_game.h"

namespace {

constexpr double kPerSceneMs = 1000;

// Resident set size in bytes, from /proc/self/statm (its second field, in pages); 0 when it
// cannot be read.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// Bytes of the pictures the resource map holds decoded (RGBA, 4 bytes a pixel).
double pictureBytes(const eng::ResourceMap& map) {
    return double(map.decodedBytes());
}

benchmark::Counter kibibytes(double bytes) {
    return benchmark::Counter(bytes, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

// One run: start-up, then each scene of the table in table order, entered at once on a new
// game's progress. The time is that of the whole walk.
void BM_MemoryAcrossScenes(benchmark::State& state) {
    double picturesAfterStart = 0, picturesAfterWalk = 0, rssAfterStart = 0, rssAfterWalk = 0;
    int scenes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::BenchGame game({.shared = false, .decodeOnRead = false});
        if (!game.ok()) {
            state.SkipWithError(game.error().c_str());
            return;
        }
        picturesAfterStart = pictureBytes(game.engine().resourceMap());
        rssAfterStart = residentBytes();
        // A copy: a scene's start may not add rows, but the walk should not depend on it.
        const auto table = game.engine().sceneTable();
        state.ResumeTiming();
        for (const auto& [id, name] : table) {
            game.newGame();
            if (!game.enter(id)) {
                state.SkipWithError(("cannot enter scene " + name).c_str());
                return;
            }
            game.runMs(kPerSceneMs);
            ++scenes;
        }
        state.PauseTiming();
        picturesAfterWalk = pictureBytes(game.engine().resourceMap());
        rssAfterWalk = residentBytes();
        state.ResumeTiming();  // the game's end is timed with the walk
    }
    state.counters["scenes"] = scenes;
    state.counters["pictureBytesAfterStart"] = kibibytes(picturesAfterStart);
    state.counters["pictureBytesAfterWalk"] = kibibytes(picturesAfterWalk);
    state.counters["rssAfterStart"] = kibibytes(rssAfterStart);
    state.counters["rssAfterWalk"] = kibibytes(rssAfterWalk);
    state.counters["rssGrowth"] = kibibytes(rssAfterWalk - rssAfterStart);
}

// Once: the figures are of one walk, and a repeat would start from the first one's heap.
BENCHMARK(BM_MemoryAcrossScenes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
