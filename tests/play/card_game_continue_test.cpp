// The headless scripted run of a card game saved mid-draw (card_game_continue.script), played by
// the swingmere binary: a card pressed before the card scene's autosave, the menu's load of that
// save, Play, and the draw from a fresh press to the boy's loss and the music room.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/script_run_suite.h"

namespace {

using Json = nlohmann::json;

class CardGameContinueRun : public testing_support::ScriptRunSuite<CardGameContinueRun> {
  public:
    static constexpr const char* kScript = "card_game_continue.script";
    static constexpr size_t kLines = 6;

  protected:
    static Json key(const Json& line, const std::string& k) {
        return line["attributes"]["objMap"][k];
    }
    static std::vector<std::string> faces(const Json& line) {
        std::vector<std::string> out;
        for (const Json& a : line["actors"])
            if (a["type"] == 963) out.push_back(a["animation"]);
        return out;
    }
};

TEST_F(CardGameContinueRun, AnEarlyPressLeavesASaveAtTwoInTheCardScene) {
    const Json &pressed = dumps[0], &menu = dumps[1];
    EXPECT_EQ(pressed["scene"]["name"], "carteSCENE");
    EXPECT_EQ(key(pressed, "cartegame"), 2);
    // What the menu's load brought back is what the autosave stored.
    EXPECT_EQ(menu["scene"]["name"], "menu");
    EXPECT_EQ(menu["attributes"]["LOCtollard"], "carteSCENE");
    EXPECT_EQ(key(menu, "cartegame"), 2);
}

TEST_F(CardGameContinueRun, TheContinuedDrawStartsAfreshAndPlaysToItsEnd) {
    const Json &continued = dumps[2], &lost = dumps[3], &back = dumps[4];
    EXPECT_EQ(continued["scene"]["name"], "carteSCENE");
    EXPECT_EQ(key(continued, "cartegame"), 3);
    EXPECT_EQ(faces(continued), std::vector<std::string>(6, "Animation 0"));

    // The third card pressed: it is the father's, the leftmost the boy's.
    EXPECT_EQ(key(lost, "cartegame"), -1);
    EXPECT_EQ(faces(lost), (std::vector<std::string>{"Animation 15", "Animation 0", "Animation 10",
                                                     "Animation 0", "Animation 0", "Animation 0"}));

    EXPECT_EQ(back["scene"]["name"], "salaMusica");
    EXPECT_EQ(key(back, "cartegame"), -1);
    // -2 from the card game, and the ending under way 20 ms into the music room.
    EXPECT_EQ(key(back, "tollard"), -3);
}

}  // namespace
