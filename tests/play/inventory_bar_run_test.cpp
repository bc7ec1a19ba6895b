// The headless scripted run of the inventory bar in the first room (inventory_bar.script):
// the bar with nine items, one step right and back, and an item selected and deselected.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/game_fixture.h"

namespace {

using Json = nlohmann::json;

// Each dump is a snapshot of the game at one step of the script, and the helpers pull out the
// parts the test compares: the slots with their positions, the sounds, and whether an actor type
// is present.
class InventoryBarRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* bin = std::getenv("SWINGMERE_BIN");
        if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
        const std::string script =
            std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/inventory_bar.script";
        const std::string dump = dir_.path() + "/dump.jsonl";
        std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(bin) +
                          "' --headless --script '" + script + "' --dump '" + dump +
                          "' --data-dir '" + dir_.path() + "/data' 2>'" + dir_.path() + "/err.txt'";
        int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the run failed; see " << dir_.path();
        std::ifstream in(dump);
        // Blank lines are skipped because Json::parse throws on empty text.
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines_.push_back(Json::parse(line));
        // Fatal, since the test indexes lines_[0] to lines_[5] without checking the size again.
        ASSERT_EQ(lines_.size(), 7u) << "six dumps and the final line";
    }

    // (animation, x) of every slot in creation order.
    static std::vector<std::pair<std::string, double>> slots(const Json& line) {
        // The dump's actor order is kept, so index 0 is the first slot and index 8 the ninth,
        // wherever they stand on screen.
        std::vector<std::pair<std::string, double>> out;
        for (const Json& a : line["actors"])
            if (a["type"] == 182) out.push_back({a["animation"], a["x"]});
        return out;
    }
    static std::vector<double> xs(const Json& line) {
        std::vector<double> out;
        for (const auto& [anim, x] : slots(line)) out.push_back(x);
        return out;
    }
    static std::vector<int> sounds(const Json& line) {
        return line["sounds"].get<std::vector<int>>();
    }
    static bool has(const Json& line, int type) {
        for (const Json& a : line["actors"])
            if (a["type"] == type) return true;
        return false;
    }

    testing_support::TempDir dir_;
    std::vector<Json> lines_;
};

TEST_F(InventoryBarRun, ShowsScrollsSelectsAndDeselects) {
    // Eight slots stand 80 apart from 80 to 640; the ninth waits at 800, not at the next step of
    // 720.
    const std::vector<double> start = {80, 160, 240, 320, 400, 480, 560, 640, 800};
    // After one step right the first slot has gone from 80 to -80, the second from 160 to 80, and
    // the ninth from 800 to 640.
    const std::vector<double> scrolled = {-80, 80, 160, 240, 320, 400, 480, 560, 640};

    const Json& shown = lines_[0];
    EXPECT_EQ(shown["scene"]["name"], "STARTtollard");
    for (int type : {499, 185, 62, 64}) EXPECT_TRUE(has(shown, type)) << type;
    ASSERT_EQ(slots(shown).size(), 9u);
    EXPECT_EQ(slots(shown)[0].first, "chiave");
    EXPECT_EQ(slots(shown)[8].first, "piedePorco");
    EXPECT_EQ(xs(shown), start);
    EXPECT_EQ(shown["attributes"]["SELEZ"], "z");
    EXPECT_EQ(shown["attributes"]["LOCtollard"], "STARTtollard") << "saved 100 ms into the room";

    EXPECT_EQ(xs(lines_[1]), scrolled);
    EXPECT_EQ(sounds(lines_[1]), std::vector<int>{380});
    // Nine items less eight places leaves one to scroll to, so a further step changes no position
    // and plays no sound.
    EXPECT_EQ(xs(lines_[2]), scrolled) << "one hidden item: one step only";
    EXPECT_TRUE(sounds(lines_[2]).empty());
    EXPECT_EQ(xs(lines_[3]), start);
    EXPECT_EQ(sounds(lines_[3]), std::vector<int>{380});

    EXPECT_EQ(lines_[4]["attributes"]["SELEZ"], "Q1SEL");
    EXPECT_EQ(sounds(lines_[4]), std::vector<int>{184});
    // Selecting and deselecting each play a single 184, and the slots end where they began.
    EXPECT_EQ(lines_[5]["attributes"]["SELEZ"], "z");
    EXPECT_EQ(sounds(lines_[5]), std::vector<int>{184});
    EXPECT_EQ(xs(lines_[5]), start);
}

}  // namespace
