// A scene's data file (assets/data/scenes/<id>.json): any text parses to a scene, with each
// problem reported, and its regions answer a point.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene_data.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string json(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    eng::SceneData scene = eng::SceneData::parse(json, "scenes/95.json", errors);
    // A scene with something in it, not a file refused whole.
    fuzz::count(!scene.layers.empty() || !scene.regions.empty() || !scene.actors.empty());
    for (const std::string& e : errors) FUZZ_CHECK(e.rfind("scenes/95.json", 0) == 0);
    for (const eng::RegionData& r : scene.regions) {
        r.contains(400, 240);
        r.contains(-1e9, 1e9);
    }
    return 0;
}
