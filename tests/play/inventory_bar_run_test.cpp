// The headless scripted run of the inventory bar in the first room (inventory_bar.script):
// the bar with nine items, one step right and back, and an item selected and deselected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/script_run_suite.h"

namespace {

using Json = nlohmann::json;

// The binary plays the run once for every test of the suite.
class InventoryBarRun : public testing_support::ScriptRunSuite<InventoryBarRun> {
  public:
    static constexpr const char* kScript = "inventory_bar.script";
    static constexpr size_t kLines = 7;  // six dumps and the final line

  protected:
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
};

TEST_F(InventoryBarRun, ShowsScrollsSelectsAndDeselects) {
    const std::vector<double> start = {80, 160, 240, 320, 400, 480, 560, 640, 800};
    const std::vector<double> scrolled = {-80, 80, 160, 240, 320, 400, 480, 560, 640};

    const Json& shown = dumps[0];
    EXPECT_EQ(shown["scene"]["name"], "STARTtollard");
    for (int type : {499, 185, 62, 64}) EXPECT_TRUE(has(shown, type)) << type;
    ASSERT_EQ(slots(shown).size(), 9u);
    EXPECT_EQ(slots(shown)[0].first, "chiave");
    EXPECT_EQ(slots(shown)[8].first, "piedePorco");
    EXPECT_EQ(xs(shown), start);
    EXPECT_EQ(shown["attributes"]["SELEZ"], "z");
    EXPECT_EQ(shown["attributes"]["LOCtollard"], "STARTtollard") << "saved 100 ms into the room";

    EXPECT_EQ(xs(dumps[1]), scrolled);
    EXPECT_EQ(sounds(dumps[1]), std::vector<int>{380});
    EXPECT_EQ(xs(dumps[2]), scrolled) << "one hidden item: one step only";
    EXPECT_TRUE(sounds(dumps[2]).empty());
    EXPECT_EQ(xs(dumps[3]), start);
    EXPECT_EQ(sounds(dumps[3]), std::vector<int>{380});

    EXPECT_EQ(dumps[4]["attributes"]["SELEZ"], "Q1SEL");
    EXPECT_EQ(sounds(dumps[4]), std::vector<int>{184});
    EXPECT_EQ(dumps[5]["attributes"]["SELEZ"], "z");
    EXPECT_EQ(sounds(dumps[5]), std::vector<int>{184});
    EXPECT_EQ(xs(dumps[5]), start);
}

}  // namespace
