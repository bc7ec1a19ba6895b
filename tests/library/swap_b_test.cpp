// The sibling sliding tiles on fixture scenes: the master's board built in three steps, slides
// into the gap in the order above, below, right, left, the solution test after every press, and
// the solved puzzle's locking, note removal and delayed switch.
#include <gtest/gtest.h>

#include <map>

#include "discs_swaps_kit.h"

namespace {

using namespace discs_swaps_kit;

constexpr double kOriginX = 200, kOriginY = 100;  // where cell 0 would stand
// One press short of the solution: the 2 on cell 8 slides down into the gap, leaving the rows
// 4 + 0 + 6, 5 + 2 + 5 and 2 + 2 + 3.
const std::map<int, int> kOneShort = {{7, 4},  {8, 2},  {9, 6},  {12, 5},
                                      {14, 5}, {17, 2}, {18, 2}, {19, 3}};
// Already 3 + 3 + 4, 6 + 0 + 6 and 2 + 2 + 3.
const std::map<int, int> kSolvedStart = {{7, 3},  {8, 3},  {9, 4},  {12, 6},
                                         {14, 6}, {17, 2}, {18, 2}, {19, 3}};

class SlidingTiles : public DiscsSwapsFixture {
  protected:
    void enterRoom(const std::map<int, int>& pieces, eng::Value comodino = 0, bool startUp = true) {
        setKey("comodino", comodino);
        Json placed = Json::array();
        for (auto [cell, value] : pieces)
            placed.push_back(with(kSlidingPiece, kOriginX + 32 * (cell % 5),
                                  kOriginY + 32 * (cell / 5), "swapB",
                                  {{"pezzo", cell}, {"Xmax", value}}));
        enter(placed);
        if (startUp) advanceMs(160);
    }
    // The piece now standing on `cell`.
    eng::Actor* on(int cell) const {
        for (eng::Actor* a : actors(kSlidingPiece))
            if (a->getAttribute("swapB", "pezzo").number() == cell) return a;
        return nullptr;
    }
    eng::Actor* master() const {
        for (eng::Actor* a : actors(kSlidingPiece))
            if (a->getAttribute("swapB", "master").boolean()) return a;
        return nullptr;
    }
    std::string board() const { return scriptAttr(master(), "swapB", "position").text(); }
};

TEST_F(SlidingTiles, StartUpBuildsTheBoardOnThePieceOfCellSeven) {
    enterRoom(kOneShort, 0, false);
    advanceMs(50);
    EXPECT_EQ(on(12)->animation(), "5");
    ASSERT_TRUE(master());
    EXPECT_EQ(master(), on(7));
    EXPECT_EQ(board(), "1,1,1,1,1,1,1,4,1,1,1,1,1,0,1,1,1,1,1,1,1,1,1,1,1");
    advanceMs(50);
    for (eng::Actor* a : actors(kSlidingPiece))
        EXPECT_EQ(a->getAttribute("swapB", "MASTERobj").actor(), master()->ref());
    advanceMs(50);
    EXPECT_EQ(board(), "1,1,1,1,1,1,1,4,2,6,1,1,5,0,5,1,1,2,2,3,1,1,1,1,1");
}

TEST_F(SlidingTiles, SlideIntoTheGapSolvesThePuzzle) {
    enterRoom(kOneShort);
    eng::Actor* two = on(8);
    const double y0 = two->y();
    clickOn(two);
    const double solved = pressedAt;
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(two->y(), y0 + 32);
    EXPECT_EQ(two->getAttribute("swapB", "pezzo").number(), 13);
    EXPECT_EQ(board(), "1,1,1,1,1,1,1,4,0,6,1,1,5,2,5,1,1,2,2,3,1,1,1,1,1");
    for (eng::Actor* a : actors(kSlidingPiece))
        EXPECT_FALSE(a->getAttribute("swapB", "abi").boolean());
    EXPECT_EQ(bar->events, std::vector<std::string>{"remove:foglioswitch"});
    EXPECT_EQ(scriptAttr(master(), "swapB", "TOremove").text(), "foglioswitch");

    clickOn(on(9));  // locked: no slide, no sound
    EXPECT_EQ(on(9)->x(), kOriginX + 32 * 4);
    runUntil(solved + 200);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 467}));
    runUntilJustBefore(solved + 1200);
    EXPECT_TRUE(objMap("switchSPORT").isNull());
    runUntil(solved + 1200);
    EXPECT_EQ(objMap("switchSPORT").number(), 4);
    // Scene 50 is the sibling episode's: the request is logged and ignored.
    EXPECT_TRUE(traced("switch: scene 50 is not in the scene table"));
}

TEST_F(SlidingTiles, WithoutTheTileOrderDoneNothingSolves) {
    enterRoom(kOneShort, 4);
    clickOn(on(8));
    EXPECT_EQ(on(13)->animation(), "2");  // it slid all the same
    EXPECT_TRUE(bar->events.empty());
    EXPECT_TRUE(scriptAttr(on(13), "swapB", "abi").boolean());
    advanceMs(1500);
    EXPECT_TRUE(objMap("switchSPORT").isNull());
}

TEST_F(SlidingTiles, PieceAwayFromTheGapStaysButStillTests) {
    for (int cell : {7, 9, 17, 19}) {
        enterRoom(kOneShort);
        eng::Actor* p = on(cell);
        const double x = p->x(), y = p->y();
        clickOn(p);
        EXPECT_EQ(p->x(), x) << cell;
        EXPECT_EQ(p->y(), y) << cell;
        EXPECT_TRUE(soundsPlayed().empty()) << cell;
    }
    // A board that already shows the sums is solved by any press.
    enterRoom(kSolvedStart);
    clickOn(on(19));
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(bar->events, std::vector<std::string>{"remove:foglioswitch"});
}

// A piece of value 0 reads as a gap; above is tried before the real gap on the right.
TEST_F(SlidingTiles, NeighboursAreTriedAboveBelowRightLeft) {
    std::map<int, int> pieces = kOneShort;
    pieces[7] = 0;
    enterRoom(pieces, 4);
    eng::Actor* five = on(12);
    const double x = five->x(), y = five->y();
    clickOn(five);
    EXPECT_EQ(five->x(), x);
    EXPECT_EQ(five->y(), y - 32);
    EXPECT_EQ(five->getAttribute("swapB", "pezzo").number(), 7);
}

TEST_F(SlidingTiles, PressBeforeTheMasterIsKnownDoesNothing) {
    enterRoom(kOneShort, 0, false);
    clickOn(on(12));  // beside the gap, in the first 50 ms
    advanceMs(30);
    clickOn(on(14));  // the master has a board, this piece no master yet
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(on(12)->x(), kOriginX + 32 * 2);
    advanceMs(120);
    clickOn(on(14));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(on(13)->animation(), "5");
}

}  // namespace
