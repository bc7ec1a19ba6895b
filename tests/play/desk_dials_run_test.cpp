// The headless scripted run of the office desk's dials (desk_dials.script): a new game from
// the menu, the dials' close-up with the kitchen note held, every dial turned to its target,
// and the way back into the office, where the desk opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/script_run_suite.h"

namespace {

using Json = nlohmann::json;

// The binary plays the run once for every test of the suite.
class DeskDialsRun : public testing_support::ScriptRunSuite<DeskDialsRun> {
  public:
    static constexpr const char* kScript = "desk_dials.script";
    static constexpr size_t kLines = 6;  // five dumps and the final line

  protected:
    static const Json& objMap(const Json& line) { return line["attributes"]["objMap"]; }
    static std::vector<int> sounds(const Json& line) {
        return line["sounds"].get<std::vector<int>>();
    }
    static std::vector<std::string> held(const Json& line) {
        return line["attributes"]["inventariotollard"].get<std::vector<std::string>>();
    }
    static int count(const std::vector<int>& ids, int id) {
        return int(std::count(ids.begin(), ids.end(), id));
    }
    // Takes the first actor named puzScrivania. The fallback text turns a missing desk into a
    // readable mismatch.
    static std::string deskLook(const Json& line) {
        for (const Json& a : line["actors"])
            if (a["name"] == "puzScrivania") return a["animation"];
        return "(none)";
    }
};

TEST_F(DeskDialsRun, TurnsTheDialsToTheTargetsAndOpensTheDesk) {
    const Json& start = dumps[0];
    EXPECT_EQ(start["scene"]["name"], "puzzleScrivania");
    EXPECT_EQ(objMap(start)["puzScrivania"], 2) << "the new game's value";
    EXPECT_EQ(held(start), std::vector<std::string>{"fogliettoCucina"});
    EXPECT_EQ(start["attributes"]["LOCtollard"], "puzzleScrivania")
        << "the close-up saved as the place to resume";

    const Json& short1 = dumps[1];
    EXPECT_EQ(objMap(short1)["puzScrivania"], 2);
    EXPECT_EQ(count(sounds(short1), 380), 23) << "one click a press";
    EXPECT_EQ(count(sounds(short1), 467), 0);

    const Json& solved = dumps[2];
    EXPECT_EQ(solved["scene"]["name"], "puzzleScrivania");
    EXPECT_EQ(objMap(solved)["puzScrivania"], 1);
    EXPECT_EQ(sounds(solved), (std::vector<int>{380, 467, 184}));
    EXPECT_TRUE(held(solved).empty()) << "the note used up";
    EXPECT_EQ(solved["attributes"]["SELEZ"], "z");

    const Json& office = dumps[3];
    EXPECT_EQ(office["scene"]["name"], "ufficioG");
    EXPECT_EQ(objMap(office)["puzScrivania"], 1);
    EXPECT_EQ(deskLook(office), "Animation 0");

    const Json& open = dumps[4];
    EXPECT_EQ(objMap(open)["puzScrivania"], 0);
    EXPECT_EQ(deskLook(open), "Animation 1");
    EXPECT_EQ(sounds(open), std::vector<int>{379});
}

}  // namespace
