// The headless scripted runs of the game's start: a first run from a fresh data folder
// (tests/play/new_game.script) and a second run on the save it left (continue.script).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/game_fixture.h"
#include "support/process_run.h"
#include "tests/frontend/new_game_oracle.h"

namespace {

using Json = nlohmann::ordered_json;

// Runs the game's binary as a separate headless process that plays a script, then checks the JSON
// lines it dumped. Both runs use one data folder inside the fixture's temporary directory, and
// this folder is all that passes between them. The new game has to run first, since its autosave
// is what the second run loads. Dump lines are addressed by position, so a dump added to a script
// shifts the indices used here.
class ScriptedStart : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* bin = std::getenv("SWINGMERE_BIN");
        // An unset and an empty variable are treated alike. GTEST_SKIP inside SetUp keeps the test
        // body from running, so run() never starts with an empty program name.
        if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
        bin_ = bin;
    }

    // Runs one script on the shared data folder with a device language; its lines.
    std::vector<Json> run(const std::string& script, const std::string& lang) {
        // The dump is named after the script, which keeps the two runs apart, and lies beside the
        // data folder, not in it.
        const std::string dump = dir_.path() + "/" + script + ".jsonl";
        const testing_support::ProcessRun run = testing_support::runProcess(
            {bin_, "--headless", "--script",
             std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/" + script, "--dump", dump,
             "--data-dir", dir_.path() + "/data", "--lang", lang});
        // An ASSERT cannot be used in a function that returns a value. After a failed run the dump
        // is still read, and the caller's check on the number of lines stops the test.
        EXPECT_EQ(run.exitCode, 0) << script << " failed:\n" << run.err;
        return testing_support::jsonLines<Json>(testing_support::readFile(dump));
    }
    static std::vector<int> sounds(const Json& line) {
        // The key has to be present: on a const Json, operator[] cannot add a missing one.
        return line["sounds"].get<std::vector<int>>();
    }
    // For dumps that may hold other sounds too. Where the click must be the only one, the whole
    // list is compared instead.
    static bool played(const Json& line, int id) {
        for (int s : sounds(line))
            if (s == id) return true;
        return false;
    }

    std::string bin_;
    testing_support::TempDir dir_;
};

TEST_F(ScriptedStart, NewGameThenContinueInTheRoomLastEntered) {
    std::vector<Json> first = run("new_game.script", "it");
    ASSERT_EQ(first.size(), 6u) << "five dumps and the final line";

    const Json& splash = first[0];
    EXPECT_EQ(splash["scene"]["id"], 48);
    EXPECT_EQ(splash["attributes"]["LENGUAGE"], "IT") << "from the device";
    EXPECT_EQ(splash["attributes"]["quenmar"], "tollard");

    const Json& menu = first[1];
    EXPECT_EQ(menu["scene"]["name"], "menu");
    EXPECT_GE(menu["time_ms"].get<int>(), 4500) << "4 s, then the 0.5 s fade-out";
    EXPECT_TRUE(played(menu, 480)) << "the logo's jingle";
    EXPECT_TRUE(played(menu, 1021)) << "the menu music";

    const Json& pressed = first[2];
    EXPECT_EQ(sounds(pressed), std::vector<int>{380});
    const Json& objMap = pressed["attributes"]["objMap"];
    // ordered_json keeps the keys as they stand in the dump, so walking it beside the table checks
    // the order as well as the values. The plain json type would sort them.
    ASSERT_EQ(objMap.size(), kNewGameOracle.size());
    size_t i = 0;
    for (const auto& [key, value] : objMap.items()) {
        SCOPED_TRACE(key);
        ASSERT_LT(i, kNewGameOracle.size());
        const OracleKey& want = kNewGameOracle[i];
        EXPECT_EQ(key, want.key) << "written in the table's order";
        if (want.door)
            EXPECT_EQ(value, want.door);
        else
            EXPECT_EQ(value, want.number);
        ++i;
    }
    EXPECT_EQ(pressed["attributes"]["pointerDraw"], true);
    EXPECT_EQ(pressed["attributes"]["transiction"], 0.4);
    EXPECT_TRUE(pressed["attributes"]["inventariotollard"].empty());

    EXPECT_EQ(first[3]["scene"]["name"], "introCornice");
    EXPECT_EQ(first[4]["scene"]["name"], "corridoio2");
    EXPECT_EQ(first[4]["attributes"]["LOCtollard"], "corridoio2") << "the room's autosave";

    // A device in Russian this time: the menu's load brings the saved Italian back.
    std::vector<Json> second = run("continue.script", "ru");
    // Stops the test before second[0] and second[1] are read from a dump that is too short.
    ASSERT_EQ(second.size(), 3u) << "two dumps and the final line";
    const Json& loaded = second[0];
    EXPECT_EQ(loaded["scene"]["name"], "menu");
    EXPECT_EQ(loaded["attributes"]["LENGUAGE"], "IT");
    // load 1 together with a room's name is what makes the next press continue.
    EXPECT_EQ(loaded["attributes"]["objMap"]["load"], 1);
    EXPECT_EQ(loaded["attributes"]["LOCtollard"], "corridoio2");

    const Json& resumed = second[1];
    EXPECT_EQ(resumed["scene"]["id"], 89);
    EXPECT_TRUE(played(resumed, 380));
    // A new game writes 8 here as well; it is the scene, 89 and not 63, that shows the run was
    // continued.
    EXPECT_EQ(resumed["attributes"]["objMap"]["tollard"], 8) << "the saved progress";
}

}  // namespace
