// Start-up on the full generated assets: every picture and font of the resource list decoded,
// the resource data and the scene table read, and the splash built. It must stay well under a
// second, since the player watches the loading screen meanwhile.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/headless/headless_platform.h"
#include "registry/my_assets.h"

namespace {

void BM_StartGame(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "swingmere-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    if (!std::filesystem::exists(std::string(SWINGMERE_ASSET_ROOT) +
                                 "/assets/graphics/1x/sprite-1027-0.png")) {
        state.SkipWithError("the generated pictures are missing; build the assets target first");
        return;
    }
    for (auto _ : state) {
        // Every picture decoded afresh, as a real start-up does; the recording platform
        // otherwise shares what it decoded across the process.
        plat::RecordingPlatform platform(SWINGMERE_ASSET_ROOT, pattern);
        platform.shareDecodedImages = false;
        auto engine = registry::startGame(platform);
        benchmark::DoNotOptimize(engine.get());
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}

BENCHMARK(BM_StartGame)->Unit(benchmark::kMillisecond);

}  // namespace
