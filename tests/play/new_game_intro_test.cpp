// A new game's intro, played by the swingmere binary from tests/play/new_game_intro.script: the
// title card, the founder's picture and the three narrated room copies in their order into the
// first room, with the selection each leaves on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/script_run_suite.h"

namespace {

using Json = nlohmann::json;

using testing_support::readFile;

// The binary plays the intro once for every test of the suite.
class NewGameIntro : public testing_support::ScriptRunSuite<NewGameIntro> {
  public:
    static constexpr const char* kScript = "new_game_intro.script";
    static constexpr size_t kLines = 17;

  protected:
    static const Json* firstActor(const Json& line, const std::string& name) {
        for (const Json& a : line["actors"])
            if (a["name"] == name) return &a;
        return nullptr;
    }
    static std::string selez(size_t i) { return dumps[i]["attributes"]["SELEZ"]; }
};

TEST_F(NewGameIntro, TheScenesFollowInTheirOrder) {
    std::vector<std::string> started;
    for (const Json& d : dumps)
        for (const Json& t : d["trace"]) {
            const std::string line = t;
            if (line.rfind("scene start: ", 0) == 0) started.push_back(line.substr(13));
        }
    EXPECT_EQ(started,
              (std::vector<std::string>{"48 splash", "10 menu", "63 introCornice", "105 introcasa",
                                        "107 stanzaOmicidioINTRO", "106 cucinaINTRO",
                                        "108 salaMusicaINTRO", "102 STARTtollard"}));
    std::vector<int> ids;
    for (size_t i = 0; i + 1 < dumps.size(); ++i) ids.push_back(dumps[i]["scene"]["id"]);
    EXPECT_EQ(ids, (std::vector<int>{63, 63, 63, 105, 105, 105, 107, 107, 106, 106, 106, 108, 108,
                                     108, 102, 102}));
}

TEST_F(NewGameIntro, TheTitleCardWaitsForItsFadeAndWritesNothing) {
    // A new game: the table written, nothing saved yet.
    EXPECT_EQ(dumps[0]["attributes"]["objMap"]["tollard"], 8);
    EXPECT_EQ(dumps[0]["attributes"]["quenmar"], "tollard");
    EXPECT_FALSE(dumps[0]["attributes"].contains("LOCtollard"));
    const Json* card = firstActor(dumps[0], "goINtroCornice");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ((*card)["opacity"], 0) << "only what it draws is seen";
    EXPECT_EQ((*card)["x"], 374);
    // A tap during the fade (just after the first dump) is ignored and not remembered; the
    // first tap once it is fully shown leads on.
    EXPECT_EQ(dumps[2]["scene"]["id"], 63);
    EXPECT_EQ(dumps[3]["scene"]["id"], 105);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(selez(i), "z");
}

TEST_F(NewGameIntro, TheFoundersRowComesAndGoesWithTwoTaps) {
    const Json* founder = firstActor(dumps[3], "fondatoreIntro");
    ASSERT_NE(founder, nullptr);
    EXPECT_EQ((*founder)["opacity"], 0) << "hidden for 500 ms";
    EXPECT_EQ(selez(3), "z");
    // The first tap showed row 2 while the picture was still fading in.
    founder = firstActor(dumps[4], "fondatoreIntro");
    EXPECT_GT((*founder)["opacity"].get<double>(), 0);
    EXPECT_LT((*founder)["opacity"].get<double>(), 1);
    EXPECT_EQ(selez(4), "TEXT") << "the row is shown";
    // The second tap hid it; 100 ms later nothing is selected, 200 ms later the scene goes.
    EXPECT_EQ(dumps[5]["scene"]["id"], 105);
    EXPECT_EQ(selez(5), "z");
}

TEST_F(NewGameIntro, EachRoomCopyClearsTheLeftOverRowThenShowsItsOwn) {
    // 107 is entered with nothing selected; its row comes at 500 ms.
    EXPECT_EQ(selez(6), "z");
    EXPECT_EQ(selez(7), "TEXT");
    // 106 and 108: "TEXT" left over, "z" from 100 ms, "TEXT" again with the scene's row.
    for (size_t first : {size_t(8), size_t(11)}) {
        SCOPED_TRACE(dumps[first]["scene"]["name"].get<std::string>());
        EXPECT_EQ(selez(first), "TEXT");
        EXPECT_EQ(selez(first + 1), "z");
        EXPECT_EQ(selez(first + 2), "TEXT");
        const Json* narrator = firstActor(dumps[first], "introEDITtollard");
        ASSERT_NE(narrator, nullptr);
        EXPECT_EQ((*narrator)["opacity"], 0) << "never seen";
    }
    // The narrator stays in its copy until the copy goes.
    EXPECT_EQ(firstActor(dumps[14], "introEDITtollard"), nullptr);
}

TEST_F(NewGameIntro, TheFirstRoomClearsTheSelectionAndSaves) {
    EXPECT_EQ(selez(14), "z") << "the inventory bar's start";
    EXPECT_FALSE(dumps[14]["attributes"].contains("LOCtollard"));
    EXPECT_EQ(dumps[15]["attributes"]["LOCtollard"], "STARTtollard");
    const Json save = Json::parse(readFile(path("data/mySave.json")), nullptr, false);
    ASSERT_FALSE(save.is_discarded());
    EXPECT_EQ(save["LOCtollard"], "STARTtollard");
    EXPECT_EQ(save["objMap"]["tollard"], 8);
    EXPECT_EQ(save["SELEZ"], "z");
}

}  // namespace
