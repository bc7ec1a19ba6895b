// The sibling rotating tiles on fixture scenes: start turns by number, presses while objMap
// "candela" is 0, the solution with its fade and removal, "qrot" keeping them gone, and the
// outline of tile 0.
#include <gtest/gtest.h>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;

class RotBTiles : public MachinesFixture {
  protected:
    // Tiles are named by their place in the list and not by "num": after enterTiles({3, 7, 2}),
    // tile(2) is the one with number 2. `extra` adds actors that are not part of the row.
    void enterTiles(const std::vector<int>& nums, const Json& extra = Json::array()) {
        Json a = Json::array();
        for (size_t i = 0; i < nums.size(); ++i)
            a.push_back(named(with(kRotTile, 50 + 110 * double(i), 100, "RotB", {{"num", nums[i]}}),
                              "t" + std::to_string(i)));
        for (const auto& e : extra) a.push_back(e);
        enter(a);
    }
    eng::Actor* tile(int i) const { return placed("t" + std::to_string(i)); }
    bool abi(const eng::Actor* a) const { return scriptAttr(a, "RotB", "abi").boolean(); }
};

TEST_F(RotBTiles, EachTileStartsTurnedByItsNumberAndShowsIt) {
    enterTiles({0, 1, 2, 3, 4, 5, 6, 7, 8, 11});
    // The start angle is (num + 1) * 90, reduced to less than a full turn: 2 gives 270, 3 gives
    // 360 and so 0, 11 gives 1080 and so 0.
    const std::vector<double> angles = {90, 180, 270, 0, 90, 180, 270, 0, 90, 0};
    const std::vector<int> nums = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11};
    for (size_t i = 0; i < angles.size(); ++i) {
        EXPECT_EQ(tile(int(i))->angle(), angles[i]) << nums[i];
        EXPECT_EQ(tile(int(i))->animation(), std::to_string(nums[i]));
    }
}

TEST_F(RotBTiles, PressesTurnAQuarterOnlyWhileCandelaIsZeroAndHandsAreFree) {
    struct Case {
        eng::Value candela;
        const char* selez;
        bool turns;
    };
    const std::vector<Case> cases = {
        {eng::Value(), "z", false}, {1, "z", false}, {0, "chiaveSEL", false}, {0, "POPUP", false},
        {0, "TEXT", false},         {0, "z", true},  {"0", "z", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candela.text() + " / " + c.selez);
        engine().game("objMap").map()->clear();
        if (!c.candela.isNull()) setKey("candela", c.candela);
        // Number 2 starts at 270, one press from upright. The second tile, at 180, keeps the set
        // unsolved, so a turn plays 385 alone without the 467 of a solution.
        enterTiles({2, 1});
        select(c.selez);
        clickOn(tile(0));
        EXPECT_EQ(tile(0)->angle(), c.turns ? 0 : 270);  // 270 + 90 reads 360 and is set to 0
        EXPECT_EQ(soundsPlayed(), c.turns ? std::vector<int>{385} : std::vector<int>{});
        select("z");
    }
}

TEST_F(RotBTiles, TilesThatStartUprightAreNotSolvedUntilAPressWhichTurnsOneAway) {
    setKey("candela", 0);
    enterTiles({3, 7, 11});
    // The numbers 3, 7 and 11 all start at 0. The long wait shows that no timer or frame notices
    // this; the check belongs to a press.
    advanceMs(2000);
    EXPECT_EQ(actors(kRotTile).size(), 3u);
    clickOn(tile(1));
    EXPECT_EQ(tile(1)->angle(), 90);
    EXPECT_EQ(scriptAttr(tile(1), "RotB", "counter").number(), 1);
    // The press turned tile 1 away from upright, so nothing is locked and 467 is not heard.
    EXPECT_TRUE(abi(tile(0)));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{385});
}

TEST_F(RotBTiles, TheLastTileUprightLocksFadesAndRemovesThemAll) {
    setKey("candela", 0);
    // Two tiles are upright and number 2 is at 270, so a single press solves the set. The stranger
    // runs the same script on another actor type.
    enterTiles({3, 7, 2},
               Json::array({named(with(kFigure, 600, 300, "RotB", {{"num", 3}}), "stranger")}));
    eng::Actor* stranger = placed("stranger");
    clickOn(stranger);  // another type: turns, but counts and locks with nobody
    EXPECT_EQ(stranger->angle(), 90);
    platform().sounds.clear();

    // 270 + 90 becomes 0 and all three stand upright. The stranger, now at 90, does not prevent
    // the solution.
    pressOn(tile(2));
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{385, 467}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(abi(tile(i))) << i;
    EXPECT_TRUE(abi(stranger));
    // pressOn leaves the pointer down, so it is let go before the next click.
    release(0, 0);

    // Locked: presses do nothing.
    platform().sounds.clear();
    clickOn(tile(0));
    EXPECT_EQ(tile(0)->angle(), 0);
    EXPECT_TRUE(soundsPlayed().empty());

    advanceMs(930);  // 985 ms after the solving press
    EXPECT_EQ(tile(0)->opacity(), 1);
    advanceMs(165);  // halfway through the fade
    // A wide range, because the test only needs to see the fade under way, about 1150 ms after the
    // solving press.
    EXPECT_GT(tile(0)->opacity(), 0.2);
    EXPECT_LT(tile(0)->opacity(), 0.8);
    // "qrot" is written at the end, together with the removal, and not when the solution is found.
    EXPECT_TRUE(objMap("qrot").isNull());
    advanceMs(170);
    EXPECT_TRUE(eng::looseEq(objMap("qrot"), 0));
    EXPECT_TRUE(actors(kRotTile).empty());
    EXPECT_TRUE(stranger->live());

    // With "qrot" at 0 the tiles are removed on entry, whatever their numbers and angles.
    enterTiles({0, 1, 2});
    EXPECT_TRUE(actors(kRotTile).empty());
}

TEST_F(RotBTiles, LeavingBeforeTheDelaysLeavesThePuzzleUnsolved) {
    setKey("candela", 0);
    enterTiles({3, 2});
    clickOn(tile(1));
    // Long enough for the fade to have begun but not to have ended, so the scene is left with the
    // last step still pending.
    advanceMs(1100);
    enterTiles({3, 2});
    advanceMs(1000);
    EXPECT_TRUE(objMap("qrot").isNull());
    EXPECT_EQ(actors(kRotTile).size(), 2u);
    // The turn made before leaving is not kept: number 2 is back at its start angle of 270.
    EXPECT_EQ(tile(1)->angle(), 270);
}

TEST_F(RotBTiles, TileZeroOutlinesItselfInTheCurrentColour) {
    enterTiles({0, 1});
    advanceFrames(1);
    const auto s = drawn<plat::ShapeItem>("RotB");
    // There are two tiles but one shape: the tile with number 1 draws no outline.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].shape, plat::Shape::Rect);
    EXPECT_FALSE(s[0].filled);
    EXPECT_EQ(s[0].x, tile(0)->x() - 1);
    EXPECT_EQ(s[0].y, tile(0)->y() - 1);
    EXPECT_EQ(s[0].w, 100);
    EXPECT_EQ(s[0].h, 100);
    EXPECT_EQ(s[0].strokeWidth, 1);
    // The outline is drawn anew each frame by the tile's script, so switching the script off makes
    // it disappear on the next one.
    tile(0)->enableScript("RotB", false);
    advanceFrames(1);
    EXPECT_TRUE(drawn<plat::ShapeItem>("RotB").empty());
}

}  // namespace
