// The sibling nine-piece swap puzzle on fixture scenes: select, deselect and swap by taps
// (at the release), the shared selection, piece 1's test after every tap, the solution's fade,
// and the pieces' absence once solved.
#include <gtest/gtest.h>

#include <map>

#include "discs_swaps_kit.h"

namespace {

using namespace discs_swaps_kit;

constexpr plat::Color kRed{255, 0, 0, 191};
constexpr plat::Color kNoTint{0, 0, 0, 0};
// Target cells of pieces 1-9.
const std::map<int, std::pair<double, double>> kCells = {
    {1, {53, 43}},   {2, {153, 43}}, {3, {103, 43}}, {4, {103, 93}}, {5, {53, 93}},
    {6, {103, 143}}, {7, {53, 143}}, {8, {153, 93}}, {9, {153, 143}}};

// The cells form a three by three grid with 50 px steps. Solved, the rows read 1, 3, 2, then 5, 4,
// 8, then 7, 6, 9, so a piece's number is not its place in reading order.
class NinePieces : public DiscsSwapsFixture {
  protected:
    // The nine pieces on their cells except the swapped pairs; `skip` leaves one piece out.
    void enterRoom(const std::map<int, int>& swapped = {{2, 3}}, int skip = 0) {
        setKey("sportelloarmadio", 0);
        // An existing value is kept, so entering again after a solution finds 0 and the pieces
        // stay away.
        if (objMap("pellovopezzi").isNull()) setKey("pellovopezzi", 1);
        std::map<int, int> cellOf;
        for (int k = 1; k <= 9; ++k) cellOf[k] = k;
        // `cellOf` maps a piece to the cell it starts on. The default pair puts piece 2 on the
        // cell of 3 and the other way round, one swap from the solution.
        for (auto [a, b] : swapped) std::swap(cellOf[a], cellOf[b]);
        Json actors = Json::array();
        for (int k = 1; k <= 9; ++k) {
            if (k == skip) continue;
            auto [x, y] = kCells.at(cellOf[k]);
            actors.push_back(with(kSwapPiece, x, y, "switchB", {{"anim", k}}));
        }
        enter(actors);
        // The pieces take their number 50 ms after entry, so the wait carries every test past that
        // point before it taps.
        advanceMs(60);
    }
    eng::Actor* piece(int k) const {
        for (eng::Actor* a : actors(kSwapPiece))
            if (a->getAttribute("switchB", "anim").number() == k) return a;
        return nullptr;
    }
    eng::Value at(int k, const char* name) const { return scriptAttr(piece(k), "switchB", name); }
    // While nothing is selected, a piece's `me` is the piece itself, so `meIs(k, k)` means idle.
    // Both pieces must still exist.
    bool meIs(int k, int selected) const { return at(k, "me").actor() == piece(selected)->ref(); }
};

TEST_F(NinePieces, PiecesShowTheirNumberAfter50Ms) {
    setKey("sportelloarmadio", 0);
    setKey("pellovopezzi", 1);
    // The scene is entered directly because `enterRoom` would already have waited beyond the 50 ms
    // under test.
    enter(Json::array({with(kSwapPiece, 53, 43, "switchB", {{"anim", 4}})}));
    EXPECT_EQ(actor(kSwapPiece)->animation(), "Animation 0");
    advanceMs(50);
    EXPECT_EQ(actor(kSwapPiece)->animation(), "4");
}

TEST_F(NinePieces, TapSelectsAndASecondTapDeselects) {
    enterRoom();
    clickOn(piece(5));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(piece(5)->tint(), kRed);
    EXPECT_TRUE(at(5, "sel").boolean());
    EXPECT_FALSE(at(5, "ready").boolean());
    for (int k = 1; k <= 9; ++k) {
        // The selected piece's own `me` points to itself as well, so this holds for all nine.
        EXPECT_TRUE(meIs(k, 5)) << k;
        if (k == 5) continue;
        EXPECT_TRUE(at(k, "ready").boolean()) << k;
        EXPECT_FALSE(at(k, "sel").boolean()) << k;
    }
    // Seven, since only 2 and 3 are off their cells.
    EXPECT_EQ(at(1, "code").number(), 7);  // piece 1 tests after every tap

    clickOn(piece(5));
    EXPECT_EQ(piece(5)->tint(), kNoTint);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_FALSE(at(k, "sel").boolean()) << k;
        EXPECT_FALSE(at(k, "ready").boolean()) << k;
        // The second tap must undo the selection on every piece, not just on the one tapped,
        // because all nine carry a share of it.
        EXPECT_TRUE(meIs(k, k)) << k;
    }
    EXPECT_EQ(piece(5)->x(), 53);  // nothing moved
    EXPECT_EQ(piece(5)->y(), 93);
}

TEST_F(NinePieces, SwapOfTheLastPairSolvesAndThePiecesFadeAway) {
    enterRoom();
    clickOn(piece(3));
    clickOn(piece(2));
    const double solved = nowMs();  // the release, where a tap acts
    EXPECT_EQ(piece(2)->x(), 153);
    EXPECT_EQ(piece(3)->x(), 103);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(piece(k)->tint(), kNoTint) << k;
        EXPECT_FALSE(at(k, "ready").boolean()) << k;
        EXPECT_TRUE(meIs(k, k)) << k;
    }
    EXPECT_EQ(at(1, "code").number(), 9);
    // Select, swap, solved: the 736 comes with the tap that completes the grid, while
    // `pellovopezzi` keeps its 1 for another 400 ms.
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 380, 736}));
    EXPECT_EQ(objMap("pellovopezzi").number(), 1);

    runUntil(solved + 400);
    EXPECT_EQ(objMap("pellovopezzi").number(), 0);
    clickOn(piece(4));  // fading: ignored
    EXPECT_EQ(soundsPlayed().size(), 3u);
    runUntil(solved + 600);
    // The fade runs from 400 to 800 ms after the solving tap, so at 600 it is half way. The margin
    // of 0.05 allows for frame steps.
    EXPECT_NEAR(piece(7)->opacity(), 0.5, 0.05);
    runUntil(solved + 800 + 20);
    EXPECT_TRUE(actors(kSwapPiece).empty());

    enterRoom();  // solved earlier: removed at creation
    EXPECT_TRUE(actors(kSwapPiece).empty());
}

TEST_F(NinePieces, SwapsAnyTwoPiecesAtOnce) {
    enterRoom({{2, 3}, {1, 9}});
    // Piece 1 starts at the lower right corner (153, 143) and piece 3 at the upper right (153,
    // 43), two rows apart. The swap exchanges both coordinates.
    clickOn(piece(1));
    clickOn(piece(3));  // not a neighbour
    EXPECT_EQ(piece(1)->x(), 153);
    EXPECT_EQ(piece(1)->y(), 43);
    EXPECT_EQ(piece(3)->x(), 153);
    EXPECT_EQ(piece(3)->y(), 143);
    // Pieces 4 to 8 are home, which makes 5. Pieces 1, 2, 3 and 9 are still on wrong cells after
    // the swap.
    EXPECT_EQ(at(1, "code").number(), 5);
    EXPECT_EQ(objMap("pellovopezzi").number(), 1);
}

TEST_F(NinePieces, SolvedGridCompletesOnTheFirstTap) {
    // An empty map swaps nothing, so every piece starts on its own cell. That alone completes
    // nothing until a tap runs the test.
    enterRoom({});
    clickOn(piece(6));  // a selection
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 736}));
}

TEST_F(NinePieces, WithoutPieceOneNothingCompletes) {
    // Piece 1 does the counting for the whole grid. With it left out, the other eight are home but
    // nobody tests them.
    enterRoom({}, 1);
    clickOn(piece(6));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    // The wait goes beyond the 400 ms after which a solution would have set the key to 0.
    advanceMs(500);
    EXPECT_EQ(objMap("pellovopezzi").number(), 1);
}

TEST_F(NinePieces, TapsAreRefusedWithoutFreeHandsOrTheOpenHatch) {
    struct Case {
        const char* what;
        const char* selez;
        eng::Value hatch;
    };
    const Case cases[] = {
        {"item selected", "b2SEL", 0},
        {"pop-up open", "POPUP", 0},
        {"text shown", "TEXT", 0},
        {"hatch shut", "z", 1},
        {"hatch never set", "z", eng::Value()},
    };
    for (const Case& c : cases) {
        enterRoom({});
        // Set after `enterRoom`, which opens the hatch with 0. A key that was never set refuses
        // the tap just as 1 does.
        setKey("sportelloarmadio", c.hatch);
        select(c.selez);
        clickOn(piece(6));
        EXPECT_TRUE(soundsPlayed().empty()) << c.what;
        EXPECT_FALSE(at(6, "sel").boolean()) << c.what;
    }
}

TEST_F(NinePieces, ActsAtTheReleaseNotAtThePress) {
    enterRoom();
    // The point is read once and used for both halves of the tap, so the release falls on the same
    // piece as the press.
    auto [x, y] = piece(4)->hitCenter();
    press(x, y);
    EXPECT_FALSE(at(4, "sel").boolean());
    release(x, y);
    EXPECT_TRUE(at(4, "sel").boolean());
}

}  // namespace
