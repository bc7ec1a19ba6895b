// The sibling tile order on fixture scenes: tiles opened 1 to 16, the reset by a tile out of
// turn, the solution with its key, its used-up sheet and its switch.
#include <gtest/gtest.h>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;

class SeqBOrder : public MachinesFixture {
  protected:
    // Tiles numbered 1 to `count` in a 4-wide grid, placed in reverse so that the order
    // follows the numbers, not the places.
    void enterTiles(int count = 16) {
        Json actors = Json::array();
        for (int i = 0; i < count; ++i) {
            // With 16 tiles the first place, top left, gets number 16 and the last, bottom right,
            // number 1.
            const int num = count - i;
            actors.push_back(named(
                with(kOrderTile, 100 + 60 * (i % 4), 40 + 60 * (i / 4), "seqB", {{"num", num}}),
                "t" + std::to_string(num)));
        }
        enter(actors);
    }
    eng::Actor* tile(int num) const { return placed("t" + std::to_string(num)); }
    void pressTile(int num) { clickOn(tile(num)); }
    // Every tile keeps its own copy of the count in "oldnum". Comparing the whole list catches a
    // single tile that was not updated.
    std::vector<double> counts() const {
        std::vector<double> out;
        for (eng::Actor* t : actors(kOrderTile))
            out.push_back(scriptAttr(t, "seqB", "oldnum").number());
        return out;
    }
    int openTiles() const {
        int n = 0;
        for (eng::Actor* t : actors(kOrderTile)) n += t->animation() == "open";
        return n;
    }
};

TEST_F(SeqBOrder, TilesInTurnOpenAndTheCountIsShared) {
    enterTiles();
    EXPECT_EQ(openTiles(), 0);
    for (int k = 1; k <= 5; ++k) {
        pressTile(k);
        EXPECT_EQ(tile(k)->animation(), "open");
        EXPECT_EQ(counts(), std::vector<double>(16, k));
    }
    EXPECT_EQ(soundsPlayed(), std::vector<int>(5, 380));
    EXPECT_EQ(openTiles(), 5);
}

TEST_F(SeqBOrder, ATileOutOfTurnClosesEveryTileWithOneSoundEach) {
    struct Case {
        const char* what;
        int openedFirst;  // tiles 1..n opened before
        int pressed;
    };
    for (const Case& c :
         {Case{"first press not on tile 1", 0, 3}, Case{"tile 7 after 1 to 5", 5, 7}}) {
        SCOPED_TRACE(c.what);
        enterTiles();
        for (int k = 1; k <= c.openedFirst; ++k) pressTile(k);
        // The tiles opened first each played 380. Without clearing, those sounds would mix with
        // the ones of the reset.
        platform().sounds.clear();
        pressTile(c.pressed);
        EXPECT_EQ(openTiles(), 0);
        EXPECT_EQ(counts(), std::vector<double>(16, 0));
        // All 16 tiles sound, not just the open ones: the case with no tile opened gives the same
        // 16 as the case with five.
        EXPECT_EQ(soundsPlayed(), std::vector<int>(16, 467));
        // The count starts again from tile 1.
        pressTile(2);
        EXPECT_EQ(tile(2)->animation(), "close");
        pressTile(1);
        EXPECT_EQ(tile(1)->animation(), "open");
    }
}

TEST_F(SeqBOrder, OpenTilesAndASelectionIgnoreThePress) {
    enterTiles();
    pressTile(1);
    pressTile(2);
    platform().sounds.clear();
    // The count is 2, so tile 3 is next. If an open tile were tested like a closed one, this press
    // would reset the board.
    pressTile(1);  // open and out of turn: nothing
    EXPECT_EQ(openTiles(), 2);
    EXPECT_EQ(counts(), std::vector<double>(16, 2));
    EXPECT_TRUE(soundsPlayed().empty());

    for (const char* sel : {"fogliopathSEL", "POPUP", "TEXT"}) {
        select(sel);
        // Tile 3 is in turn and tile 9 is not, so either an opening or a reset would show if the
        // selection did not block presses.
        pressTile(3);
        pressTile(9);
        EXPECT_EQ(openTiles(), 2) << sel;
        EXPECT_TRUE(soundsPlayed().empty()) << sel;
    }
}

TEST_F(SeqBOrder, TileSixteenSolvesUsesUpTheSheetAndSwitchesHalfASecondLater) {
    // Scene 21 must be in the table, or the request is only logged and no switch starts.
    addSiblingScenes();
    enterTiles();
    for (int k = 1; k <= 15; ++k) pressTile(k);
    EXPECT_TRUE(objMap("comodino").isNull());
    platform().sounds.clear();
    // The bar's log is not emptied by entering a scene, so it is cleared here to leave just what
    // the last press sends.
    bar->events.clear();

    pressOn(tile(16));
    EXPECT_EQ(openTiles(), 16);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 467}));
    // The result and the removal of the sheet come with the press itself. Only the switch waits.
    EXPECT_TRUE(eng::looseEq(objMap("comodino"), 4));
    EXPECT_EQ(bar->events, std::vector<std::string>{"remove:fogliopath"});
    EXPECT_EQ(scriptAttr(tile(16), "seqB", "TOremove").text(), "fogliopath");

    advanceMs(480);
    EXPECT_FALSE(engine().switcher().switching());
    advanceMs(20);
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 21);
    // 0.4 is the value the fixture stores in the global attribute "transiction".
    EXPECT_DOUBLE_EQ(engine().switcher().state().outSec, 0.4);
    EXPECT_DOUBLE_EQ(engine().switcher().state().inSec, 0.4);
}

// All 15 tiles open in turn and the count reaches 15, yet nothing is stored, removed or switched:
// having every tile open is not enough.
TEST_F(SeqBOrder, WithoutTileSixteenTheOrderNeverCompletes) {
    enterTiles(15);
    for (int k = 1; k <= 15; ++k) pressTile(k);
    advanceMs(1000);
    EXPECT_EQ(openTiles(), 15);
    EXPECT_TRUE(objMap("comodino").isNull());
    EXPECT_TRUE(bar->events.empty());
    EXPECT_FALSE(engine().switcher().switching());
}

TEST_F(SeqBOrder, ASwitchToASceneTheTableLacksIsOnlyLogged) {
    enterTiles();
    for (int k = 1; k <= 16; ++k) pressTile(k);
    // 600 ms is past the half second, so the request has been made and refused by now. The stored
    // 4 remains, as it was written at the press.
    advanceMs(600);
    EXPECT_FALSE(engine().switcher().switching());
    EXPECT_TRUE(traced("scene 21 is not in the scene table"));
    EXPECT_TRUE(eng::looseEq(objMap("comodino"), 4));
}

}  // namespace
