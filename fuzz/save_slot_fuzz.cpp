// The save slot (mySave.json): any file loads or is set aside, and what was loaded saves and
// loads again to the same slot.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/game_attributes.h"
#include "fuzz/fuzz_check.h"
#include "platform/headless/headless_platform.h"

namespace {

// The recording platform with its user data folder in memory, so a run touches no disk.
class MemoryPlatform : public plat::RecordingPlatform {
  public:
    MemoryPlatform() : plat::RecordingPlatform("", "") {}
    std::optional<std::string> readData(const std::string& name) override {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool writeData(const std::string& name, const std::string& contents) override {
        files[name] = contents;
        return true;
    }
    std::string moveDataAside(const std::string& name) override {
        auto it = files.find(name);
        if (it == files.end()) return "";
        std::string aside = name + ".bad-" + std::to_string(++asideCount);
        files[aside] = std::move(it->second);
        files.erase(it);
        return aside;
    }
    void trace(const std::string&) override {}
    void traceFrom(const std::string&, const std::string&) override {}
    std::map<std::string, std::string> files;
    int asideCount = 0;
};

// Loads the slot into fresh attributes and saves them again; the slot written, or nothing.
std::optional<std::string> loadAndSave(MemoryPlatform& platform) {
    eng::GameAttributes attributes;
    auto quiet = [](const std::string&) {};
    bool loaded = attributes.load(platform, quiet);
    // A slot that did not load is either set aside whole or left as it was: never lost.
    if (!loaded) return std::nullopt;
    FUZZ_CHECK(attributes.saveNow(platform, quiet));
    auto written = platform.readData(eng::GameAttributes::kSlotFile);
    FUZZ_CHECK(written.has_value());
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string slot(reinterpret_cast<const char*>(data), size);
    MemoryPlatform platform;
    platform.files[eng::GameAttributes::kSlotFile] = slot;
    auto first = loadAndSave(platform);
    fuzz::count(first.has_value());  // a slot that loads is saved and loaded again
    if (!first) {
        size_t kept = 0;
        for (const auto& [name, contents] : platform.files) kept += contents == slot;
        FUZZ_CHECK(kept == 1);
        return 0;
    }
    // What the game wrote reads back to the same slot.
    auto second = loadAndSave(platform);
    FUZZ_CHECK(second.has_value());
    FUZZ_CHECK(*second == *first);
    return 0;
}
