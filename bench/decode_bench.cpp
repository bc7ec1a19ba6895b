// What decoding the pictures costs, now that a headless run decodes none unless something reads
// them: every picture file of the resource list, decoded from memory as the
// window decodes them when first drawn. No target of its own: shown so the cost stays seen.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/png.h"
#include "platform/whole_file.h"
#include "registry/resource_list.h"

namespace {

std::vector<std::string> pictureFiles() {
    std::vector<std::string> files;
    const std::string folder = std::string(SWINGMERE_ASSET_ROOT) + "/assets/graphics/1x/";
    for (const registry::ResourceEntry& entry : registry::resourceList())
        for (const registry::ResourceFile& file : entry.files())
            if (!file.text)
                if (auto bytes = plat::readWholeFile(folder + file.name))
                    files.push_back(std::move(*bytes));
    return files;
}

void BM_DecodeEveryPicture(benchmark::State& state) {
    const std::vector<std::string> files = pictureFiles();
    if (files.empty()) return state.SkipWithError("no picture files; build the assets target");
    double pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& f : files) {
            auto img = plat::decodePng(f);
            if (img) pixels += double(img->width) * img->height;
            benchmark::DoNotOptimize(img);
        }
    }
    state.counters["pictures"] = double(files.size());
    state.counters["megapixels"] = pixels / 1e6;
    state.SetLabel("no target: the cost a window pays as it draws them");
}

BENCHMARK(BM_DecodeEveryPicture)->Unit(benchmark::kMillisecond);

}  // namespace
