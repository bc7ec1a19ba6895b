// The sibling turning discs on a fixture close-up: four discs of radius 96 on the inner target
// cells, twelve rim tiles on 32-pixel cells, and one arrow button each way per disc. A quarter
// turn carries the tiles on the disc's rim points on joints, the grid snap puts every tile back
// on whole cells, and twelve tiles on their targets solve the puzzle.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "discs_swaps_kit.h"

namespace {

using namespace discs_swaps_kit;

using Cell = std::pair<int, int>;  // column, row
// The solution: kind ("Animation k") of the tile on each target cell.
const std::map<Cell, int> kSolved = {{{16, 4}, 0}, {{13, 1}, 0},  {{10, 1}, 0}, {{7, 4}, 0},
                                     {{10, 4}, 1}, {{13, 4}, 1},  {{10, 7}, 1}, {{13, 7}, 1},
                                     {{7, 7}, 2},  {{10, 10}, 2}, {{16, 7}, 3}, {{13, 10}, 3}};
// Disc "a" is centred on cell (10, 4): its rim cells, top, right, bottom, left.
const Cell kTop{10, 1}, kRight{13, 4}, kBottom{10, 7}, kLeft{7, 4}, kCentre{10, 4};

class Discs : public DiscsSwapsFixture {
  protected:
    // The discs a-d centred on the four inner cells, their buttons (anticlockwise, clockwise),
    // and a tile of kind kinds[cell] on each cell.
    void enterRoom(const std::map<Cell, int>& kinds) {
        Json placed = Json::array();
        const std::vector<std::tuple<const char*, Cell>> discs = {
            {"a", {10, 4}}, {"b", {13, 4}}, {"c", {10, 7}}, {"d", {13, 7}}};
        for (auto [id, cell] : discs) {
            Json d = with(kDisc, cell.first * 32 + 16 - 96, cell.second * 32 + 16 - 96, "girelloB");
            d["id"] = id;
            placed.push_back(d);
        }
        int row = 0;
        for (auto [id, cell] : discs) {
            for (bool clockwise : {false, true})
                placed.push_back(with(kDiscArrow, 700 + (clockwise ? 40 : 0), 20 + 40 * row,
                                      "girelloTastoB",
                                      {{"G", {{"actor", id}}}, {"dx", clockwise}}));
            ++row;
        }
        for (auto [cell, kind] : kinds) {
            placed.push_back(plain(kTile, cell.first * 32, cell.second * 32));
        }
        enter(placed);
        // Kinds are looks; the scene gives them.
        size_t i = 0;
        auto tiles = actors(kTile);
        for (auto [cell, kind] : kinds)
            tiles[i++]->setAnimation("Animation " + std::to_string(kind));
    }
    eng::Actor* disc(int n) const { return actors(kDisc).at(size_t(n)); }
    eng::Value discAttr(int n, const char* name) const {
        return scriptAttr(disc(n), "girelloB", name);
    }
    // Button of disc n (0 a, 1 b, 2 c, 3 d) turning it clockwise or not.
    eng::Actor* button(int n, bool clockwise) const {
        return actors(kDiscArrow).at(size_t(2 * n + (clockwise ? 1 : 0)));
    }
    // Cell -> kind of every tile, after checking that each stands on whole cells.
    std::map<Cell, int> board() const {
        std::map<Cell, int> out;
        for (eng::Actor* t : actors(kTile)) {
            EXPECT_EQ(std::fmod(t->x(), 32), 0) << t->x();
            EXPECT_EQ(std::fmod(t->y(), 32), 0) << t->y();
            out[{int(t->x() / 32), int(t->y() / 32)}] = t->animation().back() - '0';
        }
        return out;
    }
    bool allUnlocked() const {
        for (eng::Actor* d : actors(kDisc))
            if (!d->getAttribute("girelloB", "abi").boolean()) return false;
        return true;
    }
    bool allLocked() const {
        for (eng::Actor* d : actors(kDisc))
            if (d->getAttribute("girelloB", "abi").boolean()) return false;
        return true;
    }
    // Presses a button, then runs the turn's frames and the settling: returns the settling time.
    double turn(int n, bool clockwise) {
        clickOn(button(n, clockwise));
        advanceFrames(44);  // 2 + 44 frames: 45 steps and the settling frame
        return nowMs();
    }
};

// One turn of disc a short of the solution: a clockwise turn takes the tile at the left to the
// top, top to right, right to bottom and bottom to left.
std::map<Cell, int> oneTurnShort() {
    std::map<Cell, int> kinds = kSolved;
    kinds[kTop] = kSolved.at(kRight);
    kinds[kRight] = kSolved.at(kBottom);
    kinds[kBottom] = kSolved.at(kLeft);
    kinds[kLeft] = kSolved.at(kTop);
    return kinds;
}

TEST_F(Discs, QuarterTurnCarriesTheRimTilesAndSolves) {
    enterRoom(oneTurnShort());
    setKey("sportelloCamino", 2);
    setKey("bigliettoScudo", 1);
    clickOn(button(0, true));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_TRUE(discAttr(0, "rot").boolean());
    EXPECT_TRUE(discAttr(0, "dx").boolean());
    EXPECT_TRUE(allLocked());
    for (const char* j : {"j1", "j2", "j3", "j4"}) EXPECT_TRUE(discAttr(0, j).object()) << j;
    EXPECT_TRUE(discAttr(0, "j5").isNull());
    advanceFrames(42);
    EXPECT_EQ(disc(0)->angle(), 88);
    advanceFrames(1);
    EXPECT_EQ(disc(0)->angle(), 90);
    EXPECT_TRUE(discAttr(0, "rot").boolean());
    advanceFrames(1);
    const double settled = nowMs();
    EXPECT_FALSE(discAttr(0, "rot").boolean());
    EXPECT_TRUE(discAttr(0, "j1").isNull());
    EXPECT_EQ(board(), kSolved);
    EXPECT_TRUE(allLocked());

    runUntil(settled + 100);
    EXPECT_EQ(discAttr(0, "countCheck").number(), 12);
    EXPECT_EQ(objMap("sportelloCamino").number(), 1);
    EXPECT_EQ(objMap("bigliettoScudo").number(), 0);
    EXPECT_EQ(bar->events, std::vector<std::string>{"remove:bigliettoScudo"});
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 467}));
    const double solved = nowMs();
    EXPECT_TRUE(allLocked());
    clickOn(button(1, false));
    EXPECT_FALSE(discAttr(1, "rot").boolean());
    runUntil(solved + 500);
    // Scene 75 is the sibling episode's: the request is logged and ignored.
    EXPECT_TRUE(traced("switch: scene 75 is not in the scene table"));
    EXPECT_FALSE(engine().switcher().switching());
}

TEST_F(Discs, PressesDuringATurnOnlyClick) {
    enterRoom(oneTurnShort());
    clickOn(button(0, true));
    clickOn(button(0, false));  // its own other button
    clickOn(button(2, true));   // another disc
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 380, 380}));
    EXPECT_TRUE(discAttr(0, "dx").boolean());
    EXPECT_FALSE(discAttr(2, "rot").boolean());
    advanceFrames(40);
    EXPECT_EQ(disc(0)->angle(), 90);
    EXPECT_EQ(disc(2)->angle(), 0);
    clickOn(button(2, true));  // settling: still locked
    EXPECT_FALSE(discAttr(2, "rot").boolean());
    EXPECT_EQ(board(), kSolved);
}

// The tile at a disc's centre lies on the rims of two other discs but stays where it is.
TEST_F(Discs, OnlyTheTilesOnTheRimTurn) {
    std::map<Cell, int> kinds = kSolved;
    kinds[kCentre] = 3;  // marks the centre tile
    enterRoom(kinds);
    auto turned = kinds;
    const double settled = turn(0, false);
    // Anticlockwise: top goes left, left bottom, bottom right, right top.
    turned[kLeft] = kinds.at(kTop);
    turned[kBottom] = kinds.at(kLeft);
    turned[kRight] = kinds.at(kBottom);
    turned[kTop] = kinds.at(kRight);
    EXPECT_EQ(board(), turned);
    EXPECT_EQ(disc(0)->angle(), -90);
    runUntil(settled + 100);
    EXPECT_TRUE(allUnlocked());
}

// Eleven on target (one tile of the wrong kind on its cell) never solves; four turns bring the
// rim tiles back where they began, and the discs unlock after each.
TEST_F(Discs, WrongKindDoesNotCountAndFourTurnsComeBack) {
    std::map<Cell, int> kinds = kSolved;
    kinds[{16, 7}] = 2;
    enterRoom(kinds);
    for (int i = 0; i < 4; ++i) {
        const double settled = turn(0, true);
        runUntil(settled + 100);
        EXPECT_TRUE(allUnlocked()) << i;
    }
    EXPECT_EQ(board(), kinds);
    EXPECT_EQ(discAttr(0, "countCheck").number(), 11);
    EXPECT_TRUE(objMap("sportelloCamino").isNull());
    EXPECT_TRUE(bar->events.empty());
}

TEST_F(Discs, EveryTileIsSetOnTheGridAfterATurn) {
    enterRoom(oneTurnShort());
    eng::Actor* loose = actors(kTile).back();  // (16, 7), on no rim of disc a
    loose->setXY(300.4, 130.2);
    const double settled = turn(0, true);
    EXPECT_EQ(loose->x(), 288);
    EXPECT_EQ(loose->y(), 128);
    runUntil(settled + 100);
    EXPECT_EQ(discAttr(0, "countCheck").number(), 11);
    EXPECT_TRUE(allUnlocked());
}

TEST_F(Discs, ButtonsIgnoreTheSelectionAndShowTheirWay) {
    enterRoom(kSolved);
    EXPECT_EQ(button(0, true)->animation(), "Animation 1");
    EXPECT_EQ(button(0, false)->animation(), "Animation 0");
    select("POPUP");
    clickOn(button(3, false));
    EXPECT_TRUE(discAttr(3, "rot").boolean());
    EXPECT_FALSE(discAttr(3, "dx").boolean());
}

TEST_F(Discs, EachDiscDrawsItsRingOnLayerFive) {
    enterRoom(kSolved);
    advanceFrames(1);
    auto rings = drawn<plat::ShapeItem>("girelloB");
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_EQ(rings[0].shape, plat::Shape::Circle);
    EXPECT_FALSE(rings[0].filled);
    EXPECT_EQ(rings[0].x, 336);
    EXPECT_EQ(rings[0].y, 144);
    EXPECT_EQ(rings[0].w, 96);
    EXPECT_EQ(rings[0].strokeWidth, 3);
    EXPECT_EQ(rings[0].color, (plat::Color{102, 0, 0, 255}));
    EXPECT_EQ(rings[0].opacity, 1);
}

}  // namespace
