// Loading and saving the slot with n keys in objMap: the time must grow linearly with n (a
// slot of many unknown keys once cost quadratic time). Read the per-key figure across n.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/game_attributes.h"
#include "platform/headless/headless_platform.h"

namespace {

class SlotFolder {
  public:
    SlotFolder() {
        path_ = (std::filesystem::temp_directory_path() / "swingmere-bench-XXXXXX").string();
        if (!mkdtemp(path_.data())) path_.clear();
    }
    ~SlotFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

std::string slotWithKeys(long n) {
    std::string text = "{\"objMap\": {";
    for (long i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": 0";
    return text + "}}";
}

void BM_LoadSlot(benchmark::State& state) {
    SlotFolder dir;
    plat::RecordingPlatform platform("", dir.path());
    std::ofstream(dir.path() + "/mySave.json") << slotWithKeys(state.range(0));
    auto quiet = [](const std::string&) {};
    for (auto _ : state) {
        eng::GameAttributes attrs;
        benchmark::DoNotOptimize(attrs.load(platform, quiet));
    }
    state.SetComplexityN(state.range(0));
}

void BM_SaveSlot(benchmark::State& state) {
    SlotFolder dir;
    plat::RecordingPlatform platform("", dir.path());
    std::ofstream(dir.path() + "/mySave.json") << slotWithKeys(state.range(0));
    auto quiet = [](const std::string&) {};
    eng::GameAttributes attrs;
    attrs.load(platform, quiet);
    for (auto _ : state) benchmark::DoNotOptimize(attrs.saveNow(platform, quiet));
    state.SetComplexityN(state.range(0));
}

// 80,000 keys is about the slot's 1 MiB limit.
BENCHMARK(BM_LoadSlot)
    ->RangeMultiplier(4)
    ->Range(1250, 80000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSlot)
    ->RangeMultiplier(4)
    ->Range(1250, 80000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
