// The kitchen plates on their own scene data at a new game: turns of 45 degrees on release, the
// angles recorded in plate 1's code, the solution in any order and what follows it 400 ms
// later, releases with an item selected, the wrap from 315 to 0, the lock after the solve; and
// on a fixture scene the sibling episode's dials that the same behaviour drives elsewhere.
#include "puzzles/plates.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "closeups_kit.h"

namespace {

using closeups_kit::PuzzleFixture;
using Json = nlohmann::json;

// Clicks the plates through the pointer and reads back what their rotanteB behaviour did: the
// actor's angle, the sounds, the attributes and the portelloCucina key. Plates enters scene 94
// afresh for each test, and plate 1 holds the record shared by all four: codeL, a list of five
// entries, and code, the same entries run together as text. Entry 0 stays "a" and entries 1 to 4
// belong to the plates by number, so the solving angles 225, 315, 45 and 315 read a22531545315.
// PlatesSiblingDials builds its own types and scene instead, because the same behaviour there
// checks another code and removes actors rather than changing scene.
constexpr int kPlates = 94, kKitchen = 93;
constexpr int kClick = 380, kSuccess = 467;

class Plates : public PuzzleFixture {
  protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the scene would be entered on a fixture that was not fully set up.
        if (HasFatalFailure()) return;
        enter(kPlates);
    }
    // Looks the plate up on every call by its num attribute, so a test may enter the scene again
    // between calls without keeping a pointer to an actor of the earlier visit.
    eng::Actor* plate(int num) { return actorWith("piatto", "rotanteB", "num", eng::Value(num)); }
    // Each turn is a press and its release on the plate.
    void turn(int num, int times = 1) {
        for (int i = 0; i < times; ++i) clickOn(plate(num));
    }
    std::string code() { return attrOf(plate(1), "rotanteB", "code").text(); }
    // Plate 1's code list as text, entry by entry.
    std::string entries() {
        // Keeps the borders that code() loses: the list a,a,a,45,a reads "aaa45a" there. A missing
        // list gives an empty string.
        std::string out;
        if (eng::ListPtr l = attrOf(plate(1), "rotanteB", "codeL").list())
            for (const eng::Value& v : *l) out += (out.empty() ? "" : ",") + v.text();
        return out;
    }
    // The tests take 2 as the value before the solve and 1 as the value after it.
    bool opened() { return objMap("portelloCucina").looseEquals(1); }
};

TEST_F(Plates, EveryEntryStartsAtZeroWithACodeOfAs) {
    ASSERT_EQ(actors("piatto").size(), 4u);
    // The plates stand 192 pixels apart and their pictures are 180 wide, which leaves 12 pixels
    // between them while they are not turned.
    const double xs[] = {19, 211, 403, 595};
    for (int num = 1; num <= 4; ++num) {
        ASSERT_NE(plate(num), nullptr) << num;
        EXPECT_EQ(plate(num)->x(), xs[num - 1]);
        EXPECT_EQ(plate(num)->y(), 100);
        EXPECT_EQ(plate(num)->angle(), 0);
        EXPECT_TRUE(attrOf(plate(num), "rotanteB", "abi").boolean());
    }
    EXPECT_EQ(entries(), "a,a,a,a,a");
    EXPECT_TRUE(attrOf(plate(2), "rotanteB", "codeL").list()->empty()) << "plate 1 holds the code";
}

TEST_F(Plates, AReleaseTurnsThePlateAndRecordsItsAngle) {
    turn(3);
    EXPECT_EQ(plate(3)->angle(), 45) << "clockwise";
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
    // Entry 0 belongs to no plate, so plate 3's angle lands in the fourth place.
    EXPECT_EQ(entries(), "a,a,a,45,a");
    EXPECT_EQ(code(), "aaa45a");

    forgetSounds();
    ASSERT_TRUE(pressActor("piatto", 2));
    // Left of x 19 and above y 100, where no plate's picture reaches.
    release(5, 5);  // off the plate
    EXPECT_TRUE(soundsPlayed().empty()) << "only a release on the plate turns it";
    EXPECT_EQ(plate(2)->angle(), 0);
    EXPECT_EQ(entries(), "a,a,a,45,a");
}

// A plate answers only on the round plate it draws (centre 90, 90 of its 180 x 180 picture), so
// the corner of a turned plate's picture never turns its neighbour.
TEST_F(Plates, AReleaseTurnsOnlyThePlateWhoseDiscItLiesOnAtEveryAngle) {
    struct Case {
        const char* what;
        double x, y;
        int turned;  // the plate that turns, 0 for none
    };
    // Plate 1's centre is at 19 + 90, 100 + 90, that is 109, 190, and plate 2's at 301, 190. The
    // first point is 86 from plate 2's centre and 106 from plate 1's, yet plate 1's picture turned
    // by 45 degrees reaches about 127 from its centre and so covers it. The second is 85 from
    // plate 1's centre. The third lies 85 off in both directions, about 120 away, inside the
    // unturned picture but outside the disc.
    const std::vector<Case> cases = {
        {"on plate 2, beside plate 1's disc", 215, 190, 2},
        {"on plate 1 near its rim", 194, 190, 1},
        {"in plate 1's picture corner, off its disc", 24, 105, 0},
    };
    for (int turns = 0; turns < 8; ++turns) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", plate 1 at " + std::to_string(turns * 45));
            // Entering again puts every plate back to 0, so each case starts from exactly the
            // given number of turns.
            enter(kPlates);
            turn(1, turns);
            // Drops the clicks of the turns just made, so that the count below belongs to the one
            // tested click.
            forgetSounds();
            click(c.x, c.y);
            // The remainder wraps the eighth turn: with 7 turns made, a click on plate 1 gives 8 %
            // 8 * 45 = 0.
            EXPECT_EQ(plate(1)->angle(), (turns + (c.turned == 1)) % 8 * 45);
            EXPECT_EQ(plate(2)->angle(), c.turned == 2 ? 45 : 0);
            EXPECT_EQ(soundsPlayed().size(), c.turned ? 1u : 0u) << "one click per plate turned";
        }
    }
}

TEST_F(Plates, EightTurnsBringThePlateBackToZero) {
    for (int expected : {45, 90, 135, 180, 225, 270, 315, 0}) {
        turn(4);
        EXPECT_EQ(plate(4)->angle(), expected);
        EXPECT_EQ(eng::listGet(attrOf(plate(1), "rotanteB", "codeL").list(), 4).text(),
                  std::to_string(expected));
    }
    // Four letters, for entry 0 and the untouched plates 1 to 3, and then plate 4's 0.
    EXPECT_EQ(code(), "aaaa0") << "recorded as 0, never 360";
}

TEST_F(Plates, AReleaseWithAnItemSelectedClicksAndRecordsWithoutTurning) {
    turn(2, 2);
    select("chiaveSEL");
    forgetSounds();
    // Plate 2 already has 90 on record, so its release leaves the list as it was. Plate 3's entry
    // changes from a to 0, which shows that a release writes the angle even when nothing turns.
    turn(2);
    turn(3);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{kClick, kClick}));
    EXPECT_EQ(plate(2)->angle(), 90);
    EXPECT_EQ(plate(3)->angle(), 0);
    EXPECT_EQ(entries(), "a,a,90,0,a") << "a plate never turned records 0";
    EXPECT_EQ(selez(), "chiaveSEL");
}

TEST_F(Plates, TheFourAnglesSolveInAnyOrderAndTheKitchenFollows400MsLater) {
    // Pairs of plate and number of turns: 5 x 45 = 225, 7 x 45 = 315, 1 x 45 = 45 and again 315,
    // 20 releases in all.
    const std::vector<std::pair<int, int>> perPlate = {{1, 5}, {2, 7}, {3, 1}, {4, 7}};
    struct Order {
        const char* name;
        std::vector<int> plates;  // the plate of each release
    };
    std::vector<Order> orders;
    Order byPlate{"plate by plate", {}}, reversed{"from plate 4", {}}, interleaved{"in turn", {}};
    for (auto [num, n] : perPlate)
        for (int i = 0; i < n; ++i) byPlate.plates.push_back(num);
    for (auto it = perPlate.rbegin(); it != perPlate.rend(); ++it)
        for (int i = 0; i < it->second; ++i) reversed.plates.push_back(it->first);
    // Round by round, each plate that still has turns left gets one: 1, 2, 3, 4 first, then 1, 2,
    // 4 four times, then 2, 4 twice. The solving release falls on plate 4 here and in the first
    // order, and on plate 1 in the reversed one.
    for (int round = 0; round < 7; ++round)
        for (auto [num, n] : perPlate)
            if (round < n) interleaved.plates.push_back(num);
    orders = {byPlate, reversed, interleaved};

    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        // The order before this one left the key at 1, so it is put back before the scene is
        // entered again.
        setObjMap("portelloCucina", 2);
        enter(kPlates);
        // Stops one release short, so that the code is seen to differ after each of the first 19.
        for (size_t i = 0; i + 1 < o.plates.size(); ++i) {
            turn(o.plates[i]);
            EXPECT_NE(code(), "a22531545315");
        }
        for (int num = 1; num <= 4; ++num)
            EXPECT_TRUE(attrOf(plate(num), "rotanteB", "abi").boolean());
        turn(o.plates.back());
        // Taken straight after the solving release, since the 400 ms are counted from this frame.
        const std::int64_t released = frameIndex();
        EXPECT_EQ(code(), "a22531545315");
        for (int num = 1; num <= 4; ++num)
            EXPECT_FALSE(attrOf(plate(num), "rotanteB", "abi").boolean()) << "plate " << num;
        // The code and the lock change at once with the release, while the key waits for the
        // delay.
        EXPECT_FALSE(opened());
        forgetSounds();
        expectSwitchAfter(released, 400, kKitchen);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kSuccess});
        EXPECT_TRUE(opened());
    }
}

TEST_F(Plates, ReleasesAfterTheSolutionDoNothing) {
    turn(1, 5);
    turn(2, 7);
    turn(3, 1);
    turn(4, 7);
    ASSERT_EQ(code(), "a22531545315");
    forgetSounds();
    // With abi false on all four plates, these releases neither turn, click nor record.
    for (int num = 1; num <= 4; ++num) turn(num);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(plate(1)->angle(), 225);
    EXPECT_EQ(plate(3)->angle(), 45);
    EXPECT_EQ(code(), "a22531545315");
    advanceMs(400);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kSuccess}) << "the success comes once";
}

// The key is written 400 ms after the solving release: a scene ended before that leaves the
// plates to be solved again, from the start, and nothing is lost.
TEST_F(Plates, LeavingBeforeTheDelayLeavesThePlatesToBeSolvedAgain) {
    // A tenth of a second for leaving the scene ends it well inside the 400 ms. A slower exit
    // would let the key be written first.
    engine().game("transiction") = 0.1;
    auto solve = [this] {
        turn(1, 5);
        turn(2, 7);
        turn(3, 1);
        turn(4, 7);
    };
    solve();
    ASSERT_EQ(code(), "a22531545315");
    ASSERT_TRUE(pressActor("BACK"));  // ends the scene 100 ms later
    // Runs past the 400 ms as well, so a delayed step that outlived its scene would show up in the
    // key.
    advanceMs(600);
    ASSERT_EQ(sceneId(), kKitchen);
    EXPECT_TRUE(objMap("portelloCucina").looseEquals(2));

    enter(kPlates);
    EXPECT_EQ(plate(1)->angle(), 0);
    EXPECT_EQ(entries(), "a,a,a,a,a");
    solve();
    advanceMs(400);
    EXPECT_TRUE(opened());
}

// Elsewhere the plates record into the sibling's dials, which this episode has none of.
TEST_F(Plates, OutsideThePlatesSceneAPlateTurnsButRecordsNothing) {
    // The edit changes nothing, so the copy has the plates of scene 94 under another scene id. The
    // turns below are the ones that solve it there.
    addSceneCopy(kPlates, 1094, "lab", [](Json&) {});
    enter(1094);
    turn(1, 5);
    turn(2, 7);
    turn(3, 1);
    turn(4, 7);
    EXPECT_EQ(plate(1)->angle(), 225);
    EXPECT_EQ(entries(), "a,a,a,a,a");
    advanceMs(600);
    EXPECT_FALSE(opened());
    EXPECT_FALSE(requested());
}

// ---- The sibling episode's dials (types 680 and 694, which only its own data bring)

class PlatesSiblingDials : public EngineFixture {
  protected:
    static constexpr int kDial = 680, kPanel = 694, kScene = 1;

    void SetUp() override {
        EngineFixture::SetUp();
        Json res = Json::parse(platform().readText("assets/data/resources.json").value_or("{}"));
        for (auto [id, name] : {std::pair{kDial, "labDial"}, std::pair{kPanel, "labPanel"}}) {
            // Each type takes the sprite numbered one above it, 681 and 695, added below with a
            // single 100 x 100 frame.
            res["actorTypes"].push_back({{"id", id},
                                         {"name", name},
                                         {"sprite", id + 1},
                                         {"group", -1},
                                         {"behaviours", Json::array()}});
            res["sprites"].push_back({{"id", id + 1},
                                      {"kind", "piece"},
                                      {"animations", Json::array({Json{{"id", 0},
                                                                       {"name", "Animation 0"},
                                                                       {"label", ""},
                                                                       {"frames", 1},
                                                                       {"width", 100},
                                                                       {"height", 100},
                                                                       {"duration", 100}}})}});
        }
        // The changed text has to be in place before loadResources reads it, and the types have to
        // be loaded before a scene uses them.
        setAssetText("assets/data/resources.json", res.dump());
        loadResources();
        ASSERT_TRUE(engine().tracer().dataErrors().empty())
            << engine().tracer().dataErrors().front();
        // The name has to match the one given in the actors' behaviours below.
        engine().scripts().behaviour<puzzles::RotanteB>("rotanteB");

        Json actors = Json::array();
        for (int num = 1; num <= 4; ++num)
            actors.push_back(
                {{"type", kDial},
                 {"x", 150 * num},
                 {"y", 100},
                 {"behaviours", Json::array({Json{{"name", "rotanteB"},
                                                  {"values", {{"num", num}, {"abi", true}}}}})}});
        actors.push_back({{"type", kPanel}, {"x", 300}, {"y", 300}});
        Json scene = {{"layers", Json::array({Json{{"id", 0}, {"name", "actors"}}})},
                      {"actors", actors}};
        addScene(kScene, "lab", scene.dump());
        engine().attributes().set("SELEZ", "z");
        goTo(kScene);
        advanceFrames(1);
        platform().sounds.clear();
    }
    eng::Actor* dial(int num) { return actor("labDial", num); }
    void turn(int num, int times) {
        for (int i = 0; i < times; ++i) {
            // The point is asked for again before each click, so it follows the dial as it turns.
            auto [x, y] = dial(num)->hitCenter();
            click(x, y);
        }
    }
};

TEST_F(PlatesSiblingDials, TheDialsOpenThePanelAt90_180_90_270) {
    turn(1, 2);
    turn(2, 4);
    turn(3, 2);
    // One turn short, at 225, to show that the dials still answer until the last angle is right.
    turn(4, 5);
    EXPECT_TRUE(dial(4)->getAttribute("rotanteB", "abi").boolean());
    turn(4, 1);
    // Turns of 2, 4, 2 and 6 give 90, 180, 90 and 270. Unlike on the plates, the code is read here
    // from a dial in the sibling's own scene.
    EXPECT_EQ(dial(1)->getAttribute("rotanteB", "code").text(), "a9018090270");
    for (int num = 1; num <= 4; ++num)
        EXPECT_FALSE(dial(num)->getAttribute("rotanteB", "abi").boolean()) << num;
    platform().sounds.clear();
    // The delay is 500 ms here, not the plates' 400: nothing has gone after 490, and the last 10
    // bring the sound, the key and the removal together.
    advanceMs(490);
    EXPECT_EQ(actors("labDial").size(), 4u);
    advanceMs(10);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kSuccess});
    EXPECT_TRUE(objMap("pannello").looseEquals(0));
    EXPECT_TRUE(actors("labDial").empty());
    EXPECT_TRUE(actors("labPanel").empty());
}

}  // namespace
