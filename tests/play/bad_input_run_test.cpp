// The headless run of bad_input.script on broken input: a save slot nested 30,000 deep, a room
// file whose layer 1 background id is a text, and a file-size limit no save fits in. Each gives
// a log line and play goes on: the slot is set aside whole, the room keeps its 13 actors, and
// the failed autosave does not kill the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/game_fixture.h"
#include "support/process_run.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

TEST(BadInputRun, EachFaultIsLoggedAndPlayGoesOn) {
    const char* bin = std::getenv("SWINGMERE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
    testing_support::TempDir dir;
    const fs::path real = fs::path(SWINGMERE_ASSET_ROOT) / "assets";
    const fs::path root = fs::path(dir.path()) / "root" / "assets";
    const fs::path data = fs::path(dir.path()) / "data";
    // The generated assets, linked, with scenes/95.json replaced by a spoiled copy.
    fs::create_directories(root / "data" / "scenes");
    fs::create_directories(data);
    for (const auto& e : fs::directory_iterator(real))
        if (e.path().filename() != "data")
            fs::create_directory_symlink(e.path(), root / e.path().filename());
    for (const auto& e : fs::directory_iterator(real / "data"))
        if (e.path().filename() != "scenes")
            fs::create_symlink(e.path(), root / "data" / e.path().filename());
    for (const auto& e : fs::directory_iterator(real / "data" / "scenes"))
        if (e.path().filename() != "95.json")
            fs::create_symlink(e.path(), root / "data" / "scenes" / e.path().filename());
    Json room = Json::parse(testing_support::readFile(real / "data" / "scenes" / "95.json"));
    ASSERT_TRUE(room["layers"][1].contains("background"));
    room["layers"][1]["background"] = "25";
    std::ofstream(root / "data" / "scenes" / "95.json") << room.dump();
    const std::string deep =
        "{\"objMap\": {\"a\": " + std::string(30000, '[') + std::string(30000, ']') + "}}";
    std::ofstream(data / "mySave.json", std::ios::binary) << deep;

    // Standard output and error go through pipes, which the limit does not cover.
    const testing_support::ProcessRun run = testing_support::runProcess(
        {bin, "--script", std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/bad_input.script",
         "--assets", "root", "--data-dir", "data"},
        {.workDir = dir.path(), .fileSizeLimit = 512});
    EXPECT_EQ(run.exitCode, 0) << "the run ended abnormally";
    const std::string& errors = run.err;
    for (const char* line : {
             "load: the save slot is nested deeper than 64 levels; kept aside as mySave.json.bad-1",
             "scenes/95.json: layers[1].background: not a whole number",
             "save: could not write the save slot; the previous save is kept",
         })
        EXPECT_NE(errors.find(line), std::string::npos) << line << "\n" << errors;
    EXPECT_EQ(testing_support::readFile(data / "mySave.json.bad-1"), deep)
        << "the slot was set aside whole";
    EXPECT_FALSE(fs::exists(data / "mySave.json.tmp"));

    const std::vector<Json> dumps = testing_support::jsonLines(run.out);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[1]["scene"]["id"], 95);
    EXPECT_EQ(dumps[1]["actors"].size(), 14u) << "the room builds without its bad layer";
}

}  // namespace
