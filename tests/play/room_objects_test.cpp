// The headless scripted run of the room objects (room_objects.script), played by the swingmere
// binary: the crowbar on the kitchen manhole and the soldier under it, the hidden key on the
// office cabinet and the kitchen key inside, and the beetle on the office painting.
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

// The binary plays the script once for every test of the suite.
class RoomObjectsRun : public testing_support::ScriptRunSuite<RoomObjectsRun> {
  public:
    static constexpr const char* kScript = "room_objects.script";
    static constexpr size_t kLines = 9;

  protected:
    // The first live actor of a type name in a state line; null JSON when there is none.
    static Json actorNamed(const Json& line, const std::string& name) {
        for (const Json& a : line["actors"])
            if (a["name"] == name) return a;
        return Json();
    }
    static Json key(const Json& line, const std::string& k) {
        return line["attributes"]["objMap"][k];
    }
    static Json held(const Json& line) { return line["attributes"]["inventariotollard"]; }
    static std::vector<int> sounds(const Json& line) {
        return line["sounds"].get<std::vector<int>>();
    }
};

TEST_F(RoomObjectsRun, KitchenThenOffice) {
    std::vector<std::string> scenes;
    for (const Json& d : dumps) scenes.push_back(d["scene"]["name"]);
    EXPECT_EQ(scenes, (std::vector<std::string>{"cucinaSCENE", "cucinaSCENE", "cucinaSCENE",
                                                "cucinaSCENE", "ufficioG", "ufficioG", "ufficioG",
                                                "ufficioG", "ufficioG"}));
}

TEST_F(RoomObjectsRun, CrowbarLiftsTheManholeAndTheSoldierIsTaken) {
    const Json &closed = dumps[0], &rising = dumps[1], &up = dumps[2], &taken = dumps[3];
    EXPECT_EQ(key(closed, "tombino"), 1);
    EXPECT_EQ(actorNamed(closed, "tombino")["y"], 313);
    EXPECT_FALSE(actorNamed(closed, "soldatino2").is_null());

    // Selected (184), the scrape (858), the bar rebuilt without the crowbar (184).
    EXPECT_EQ(sounds(rising), (std::vector<int>{184, 858, 184}));
    EXPECT_EQ(held(rising), Json::array({"chiaveNasc", "scarared"}));
    EXPECT_EQ(key(rising, "tombino"), 1);
    EXPECT_LT(actorNamed(rising, "tombino")["y"].get<double>(), 313);
    EXPECT_EQ(rising["attributes"]["SELEZ"], "z");

    EXPECT_EQ(key(up, "tombino"), 0);
    EXPECT_NEAR(actorNamed(up, "tombino")["y"].get<double>(), 282, 2);

    EXPECT_EQ(key(taken, "soldatino2"), 0);
    EXPECT_TRUE(actorNamed(taken, "soldatino2").is_null());
    EXPECT_EQ(held(taken), Json::array({"chiaveNasc", "scarared", "soldatino2"}));
}

TEST_F(RoomObjectsRun, HiddenKeyOpensTheCabinetAndItsKeyIsTaken) {
    const Json &office = dumps[4], &opened = dumps[5], &next = dumps[6];
    EXPECT_EQ(actorNamed(office, "anteComo")["animation"], "Animation 0");
    EXPECT_EQ(key(office, "anteComo"), 1);

    EXPECT_EQ(actorNamed(opened, "anteComo")["animation"], "Animation 1");
    EXPECT_EQ(key(opened, "anteComo"), 0);
    EXPECT_EQ(sounds(opened), (std::vector<int>{184, 379, 184}));
    EXPECT_EQ(held(opened), Json::array({"scarared", "soldatino2"}));

    EXPECT_TRUE(actorNamed(next, "chiaveCucina").is_null());
    EXPECT_EQ(key(next, "chiaveCucina"), 0);
}

TEST_F(RoomObjectsRun, BeetleOnThePaintingOpensItsCloseUpHalfASecondLater) {
    const Json &office = dumps[4], &beetle = dumps[6], &looked = dumps[7];
    EXPECT_EQ(actorNamed(office, "QuadroUfficio")["animation"], "2");

    EXPECT_EQ(key(beetle, "QuadroUfficio"), 1);
    EXPECT_EQ(actorNamed(beetle, "QuadroUfficio")["animation"], "1");
    EXPECT_EQ(held(beetle), Json::array({"soldatino2", "chiaveCucina"}));
    const std::vector<int> s = sounds(beetle);
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ((std::vector<int>(s.end() - 2, s.end())), (std::vector<int>{736, 184}));
    EXPECT_TRUE(actorNamed(beetle, "closeUpPOP").is_null());

    EXPECT_EQ(key(looked, "QuadroUfficio"), 0);
    EXPECT_EQ(actorNamed(looked, "QuadroUfficio")["animation"], "0");
    const Json view = actorNamed(looked, "closeUpPOP");
    ASSERT_FALSE(view.is_null());
    EXPECT_EQ(view["animation"], "QuadroUfficio");
    EXPECT_EQ(view["x"], 141);
    EXPECT_EQ(view["y"], 42);
    EXPECT_EQ(looked["attributes"]["SELEZ"], "POPUP");
}

TEST_F(RoomObjectsRun, SaveHoldsTheOfficeAndEveryChangedKey) {
    Json save = Json::parse(readFile(path("data/mySave.json")), nullptr, false);
    ASSERT_FALSE(save.is_discarded()) << "no readable save";
    // The autosave 100 ms into the office, before anything changed there.
    EXPECT_EQ(save["LOCtollard"], "ufficioG");
    EXPECT_EQ(save["objMap"]["tombino"], 0);
    EXPECT_EQ(save["objMap"]["soldatino2"], 0);
    EXPECT_EQ(save["objMap"]["anteComo"], 1);
    EXPECT_EQ(save["inventariotollard"], Json::array({"chiaveNasc", "scarared", "soldatino2"}));
}

}  // namespace
