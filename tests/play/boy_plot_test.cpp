// The boy's toy soldiers, played by the swingmere binary from tests/play/boy_plot.script: the
// first soldier handed over, his room left before the piano clue arrives and the clue given at
// the next visit, then the second soldier and the medallion half while the father stays.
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

// The binary plays the run once for every test of the suite.
class BoyPlotRun : public testing_support::ScriptRunSuite<BoyPlotRun> {
  public:
    static constexpr const char* kScript = "boy_plot.script";
    static constexpr size_t kLines = 11;

  protected:
    static const Json* firstActor(const Json& line, const std::string& name) {
        for (const Json& a : line["actors"])
            if (a["name"] == name) return &a;
        return nullptr;
    }
    static const Json& attrs(size_t i) { return dumps[i]["attributes"]; }
    static std::vector<std::string> list(size_t i, const char* name) {
        return attrs(i)[name].get<std::vector<std::string>>();
    }
    static double key(size_t i) { return attrs(i)["objMap"]["tollard"]; }
    static std::vector<int> sounds(size_t i) { return dumps[i]["sounds"].get<std::vector<int>>(); }
};

TEST_F(BoyPlotRun, TheFirstSoldierIsHandedOverAndItsGiftIsOwed) {
    EXPECT_EQ(dumps[0]["scene"]["name"], "stanzaTollard");
    EXPECT_EQ(key(0), 3);
    const Json* boy = firstActor(dumps[0], "tollard");
    ASSERT_NE(boy, nullptr);
    EXPECT_EQ((*boy)["opacity"], 1);
    EXPECT_EQ(attrs(1)["SELEZ"], "soldatinoSEL");
    // The hand-over: the soldier leaves the bar, the key moves on, the thanks are shown and the
    // piano clue is owed.
    EXPECT_EQ(key(2), 2);
    EXPECT_EQ(list(2, "inventariotollard"), std::vector<std::string>{"soldatino2"});
    EXPECT_EQ(list(2, "pendingGifts"), std::vector<std::string>{"seqPiano"});
    EXPECT_EQ(attrs(2)["SELEZ"], "TEXT");
    EXPECT_EQ(sounds(2), std::vector<int>{184}) << "the bar rebuilt";
}

TEST_F(BoyPlotRun, LeavingEarlyKeepsTheGiftOwedAndTheNextVisitGivesIt) {
    EXPECT_EQ(dumps[3]["scene"]["name"], "cucinaSCENE");
    EXPECT_EQ(sounds(3), std::vector<int>{68}) << "the arrow's passage";
    EXPECT_EQ(attrs(3)["LOCtollard"], "cucinaSCENE") << "saved with the gift owed";
    EXPECT_EQ(list(3, "pendingGifts"), std::vector<std::string>{"seqPiano"});
    EXPECT_EQ(list(3, "inventariotollard"), std::vector<std::string>{"soldatino2"});
    // Back in the room: not at 150 ms, given at 200 ms with its close-up and no line.
    EXPECT_EQ(list(4, "pendingGifts"), std::vector<std::string>{"seqPiano"});
    EXPECT_EQ(firstActor(dumps[4], "closeUpPOP"), nullptr);
    EXPECT_EQ(list(5, "inventariotollard"), (std::vector<std::string>{"soldatino2", "seqPiano"}));
    EXPECT_TRUE(list(5, "pendingGifts").empty());
    const Json* closeUp = firstActor(dumps[5], "closeUpPOP");
    ASSERT_NE(closeUp, nullptr);
    EXPECT_EQ((*closeUp)["animation"], "seqPiano");
    EXPECT_EQ((*closeUp)["x"], 134);
    EXPECT_EQ((*closeUp)["y"], 38);
    EXPECT_EQ(attrs(5)["SELEZ"], "POPUP");
    EXPECT_EQ(key(5), 2);
    EXPECT_EQ(firstActor(dumps[6], "closeUpPOP"), nullptr) << "closed by its corner";
    EXPECT_EQ(attrs(6)["SELEZ"], "z");
}

TEST_F(BoyPlotRun, TheSecondSoldierBringsTheMedallionHalfAndTheBoyLeaves) {
    EXPECT_EQ(key(7), 1);
    EXPECT_EQ(list(7, "inventariotollard"), std::vector<std::string>{"seqPiano"});
    EXPECT_EQ(list(7, "pendingGifts"), std::vector<std::string>{"medCAM2"});
    EXPECT_EQ(attrs(7)["SELEZ"], "TEXT");
    // 500 ms after the press, without a close-up; the line still shows.
    EXPECT_EQ(list(8, "inventariotollard"), (std::vector<std::string>{"seqPiano", "medCAM2"}));
    EXPECT_TRUE(list(8, "pendingGifts").empty());
    EXPECT_EQ(firstActor(dumps[8], "closeUpPOP"), nullptr);
    EXPECT_EQ(attrs(8)["SELEZ"], "TEXT");
    // 3.5 s after it the line is hidden and the boy has faded out of his room.
    EXPECT_EQ(attrs(9)["SELEZ"], "z");
    const Json* boy = firstActor(dumps[9], "tollard");
    ASSERT_NE(boy, nullptr);
    EXPECT_EQ((*boy)["opacity"], 0);
    // Each gift once; the last save (the room's, 100 ms into the visit) still owed the clue.
    const Json save = Json::parse(readFile(path("data/mySave.json")), nullptr, false);
    ASSERT_FALSE(save.is_discarded());
    EXPECT_EQ(save["LOCtollard"], "stanzaTollard");
    EXPECT_EQ(save["pendingGifts"], Json::array({"seqPiano"}));
    EXPECT_EQ(save["inventariotollard"], Json::array({"soldatino2"}));
}

}  // namespace
