// The resource data (assets/data/resources.json): any text parses to types, sprites,
// backgrounds and sounds, with each problem reported, and every lookup the game makes answers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resource_data.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string json(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    eng::ResourceData resources = eng::ResourceData::parse(json, errors);
    // Resource data with something in it, not a file refused whole.
    fuzz::count(!resources.types().empty() || !resources.sprites().empty() ||
                !resources.backgrounds().empty());
    for (const auto& [id, type] : resources.types()) {
        FUZZ_CHECK(resources.type(id) == &type);
        if (!type.name.empty()) FUZZ_CHECK(resources.type(type.name) != nullptr);
        if (type.sprite) {
            for (const eng::Animation& a : type.sprite->animations) {
                FUZZ_CHECK(type.sprite->find(a.name) != nullptr);
            }
        }
    }
    for (const auto& [id, sprite] : resources.sprites())
        FUZZ_CHECK(resources.sprite(id) == &sprite);
    for (const auto& [id, bg] : resources.backgrounds()) {
        FUZZ_CHECK(resources.background(id) == &bg);
    }
    for (int id : {0, 1, 881, -1}) {
        if (const eng::SoundInfo* s = resources.sound(id)) FUZZ_CHECK(!s->path().empty());
    }
    return 0;
}
