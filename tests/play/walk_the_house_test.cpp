// The walk of the house, played by the swingmere binary from tests/play/walk_the_house.script:
// the hall at a new game, the office door opened and passed, back by the left arrow, on to the
// corridor by the right arrow, the hidden key taken there, and back to the hall.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/item_captions.h"
#include "engine/text_assets.h"
#include "support/game_fixture.h"

namespace {

using Json = nlohmann::json;

// A file that is missing or cannot be opened gives an empty string, not an error, so callers
// notice it by what follows: no dump lines, or a save that does not parse.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The binary plays the walk once for every test of the suite.
class WalkTheHouse : public ::testing::Test {
  protected:
    // Without the binary's path this returns early and leaves dir null, which is the sign SetUp
    // takes to skip each test.
    static void SetUpTestSuite() {
        const char* bin = std::getenv("SWINGMERE_BIN");
        if (!bin || !*bin) return;
        // Made before the command is built, because path() dereferences dir.
        dir = new testing_support::TempDir;
        const std::string script =
            std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/walk_the_house.script";
        // The display variables are unset so the run cannot lean on a desktop session. Single
        // quotes keep paths with spaces whole, and stderr goes to a file that SetUp prints when
        // the run fails.
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(bin) +
                                "' --headless --script '" + script + "' --dump '" +
                                path("dump.jsonl") + "' --data-dir '" + path("data") + "' 2>'" +
                                path("err.txt") + "'";
        const int status = std::system(cmd.c_str());
        // std::system returns a wait status, not the exit code. A shell ended by a signal has no
        // exit code and becomes -1, which SetUp rejects like any other nonzero value.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(readFile(path("dump.jsonl")));
        // Parsing with exceptions off turns a broken line into a discarded value, so the suite's
        // setup does not throw and SetUp can report it in a test.
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) dumps.push_back(Json::parse(line, nullptr, false));
    }
    // Also runs when the suite was skipped; deleting a null dir does nothing.
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
        dumps.clear();
    }
    void SetUp() override {
        if (!dir) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
        // The exit code comes first, so a failed run shows its own error output and not just a
        // wrong number of lines.
        ASSERT_EQ(exitCode, 0) << readFile(path("err.txt"));
        for (const Json& d : dumps) ASSERT_FALSE(d.is_discarded()) << "a dump line is not JSON";
        // Six dump steps and the closing line.
        ASSERT_EQ(dumps.size(), 7u);
    }
    static std::string path(const std::string& name) { return dir->path() + "/" + name; }

    // The live actors of a type name in a state line, in creation order.
    static std::vector<Json> actorsNamed(const Json& line, const std::string& name) {
        std::vector<Json> out;
        for (const Json& a : line["actors"])
            if (a["name"] == name) out.push_back(a);
        return out;
    }
    // The animation of the door placed at (x, y).
    static std::string doorAt(const Json& line, double x, double y) {
        // Exact comparison of doubles works because the positions looked for are whole numbers. A
        // door that is absent gives a text no animation is expected to equal, so the failure
        // message explains itself.
        for (const Json& a : actorsNamed(line, "porta"))
            if (a["x"] == x && a["y"] == y) return a["animation"];
        return "(no door)";
    }
    static std::vector<int> sounds(const Json& line) {
        return line["sounds"].get<std::vector<int>>();
    }

    // Shared by the whole suite and filled once; the tests only read them, so their order does not
    // matter.
    static inline testing_support::TempDir* dir = nullptr;
    static inline int exitCode = -1;
    static inline std::vector<Json> dumps;
};

// Both doors stand at the same height in the hall, so x alone tells them apart.
constexpr double kDoorY = 18, kOfficeDoorX = 50, kMurderDoorX = 536;

TEST_F(WalkTheHouse, ShowsEachSceneInTurn) {
    const std::vector<std::string> expected = {"STARTtollard", "STARTtollard", "ufficioG",
                                               "STARTtollard", "corridoio2",   "corridoio2",
                                               "STARTtollard"};
    std::vector<std::string> got;
    for (const Json& d : dumps) got.push_back(d["scene"]["name"]);
    EXPECT_EQ(got, expected);
    // Each room is saved as the one to continue from.
    for (const Json& d : dumps)
        EXPECT_EQ(d["attributes"]["LOCtollard"], d["scene"]["name"]) << d["time_ms"];
}

TEST_F(WalkTheHouse, OfficeDoorOpensOnOnePressAndIsPassedByTheNext) {
    const Json &hall = dumps[0], &opened = dumps[1], &office = dumps[2];
    EXPECT_EQ(doorAt(hall, kOfficeDoorX, kDoorY), "4c");
    EXPECT_EQ(doorAt(hall, kMurderDoorX, kDoorY), "4c");

    EXPECT_EQ(doorAt(opened, kOfficeDoorX, kDoorY), "4a");
    // The state letter in objMap agrees with the end of the animation name: "a" with "4a" when
    // open, "c" with "4c" when closed.
    EXPECT_EQ(opened["attributes"]["objMap"]["portaufficioG"], "a");
    EXPECT_EQ(sounds(opened), std::vector<int>{69});

    // The 69 of the previous dump is not repeated here: a line lists only the sounds since the one
    // before.
    EXPECT_EQ(sounds(office), std::vector<int>{68});
    ASSERT_EQ(actorsNamed(office, "SX").size(), 1u);
    EXPECT_EQ(actorsNamed(office, "SX")[0]["x"], 0);
    EXPECT_EQ(actorsNamed(office, "SX")[0]["y"], 55);
}

TEST_F(WalkTheHouse, OpenedDoorShowsOpenOnReEntry) {
    for (size_t i : {3u, 6u}) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(doorAt(dumps[i], kOfficeDoorX, kDoorY), "4a");
        EXPECT_EQ(doorAt(dumps[i], kMurderDoorX, kDoorY), "4c");
        EXPECT_EQ(sounds(dumps[i]), std::vector<int>{68});  // the arrow's door sound
        ASSERT_EQ(actorsNamed(dumps[i], "DX").size(), 1u);
        EXPECT_EQ(actorsNamed(dumps[i], "DX")[0]["x"], 740);  // placed at 756, 68
        EXPECT_EQ(actorsNamed(dumps[i], "DX")[0]["y"], 55);
    }
}

TEST_F(WalkTheHouse, HiddenKeyTakenInTheCorridorStaysInTheBar) {
    const Json &corridor = dumps[4], &taken = dumps[5], &back = dumps[6];
    EXPECT_EQ(actorsNamed(corridor, "chiaveNasc").size(), 1u);
    EXPECT_TRUE(actorsNamed(corridor, "invSlot").empty());

    EXPECT_TRUE(actorsNamed(taken, "chiaveNasc").empty());
    EXPECT_EQ(taken["attributes"]["objMap"]["chiaveNasc"], 0);
    EXPECT_EQ(taken["attributes"]["inventariotollard"], Json::array({"chiaveNasc"}));
    EXPECT_EQ(sounds(taken), std::vector<int>{184});
    // Checked again after the scene change, to show that the hall's bar holds the key too.
    for (const Json* line : {&taken, &back}) {
        auto slots = actorsNamed(*line, "invSlot");
        ASSERT_EQ(slots.size(), 1u);
        EXPECT_EQ(slots[0]["animation"], "chiaveNasc");
        EXPECT_EQ(slots[0]["x"], 80);
        EXPECT_EQ(slots[0]["y"], 392);
    }
    // The caption names the item by its row of the English object-name file.
    auto row = core::captionRow("tollard", "chiaveNasc");
    // Must stop the test here, since an empty row is dereferenced below.
    ASSERT_TRUE(row.has_value());
    const std::string names =
        readFile(std::string(SWINGMERE_ASSET_ROOT) + "/assets/data/ENobjtollard.txt");
    EXPECT_EQ(eng::row(eng::normaliseLineEnds(names), *row), "Key");
}

TEST_F(WalkTheHouse, SaveHoldsTheHallTheOpenDoorAndTheKey) {
    Json save = Json::parse(readFile(path("data/mySave.json")), nullptr, false);
    ASSERT_FALSE(save.is_discarded()) << "no readable save";
    // The walk also began in the hall, so this alone would fit an early save; the open door and
    // the taken key below show that it is the latest one.
    EXPECT_EQ(save["LOCtollard"], "STARTtollard");
    EXPECT_EQ(save["objMap"]["portaufficioG"], "a");
    EXPECT_EQ(save["objMap"]["portastanzaOmicidio1"], "c");
    EXPECT_EQ(save["objMap"]["chiaveNasc"], 0);
    EXPECT_EQ(save["inventariotollard"], Json::array({"chiaveNasc"}));
    EXPECT_EQ(save["transiction"], 0.4);
}

}  // namespace
