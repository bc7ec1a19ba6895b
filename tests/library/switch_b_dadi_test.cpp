// The sibling dice swap puzzle on fixture scenes: select, deselect and swap by presses, die 1's
// home test after every press, the solution (die 2 fades away, die 1 locks) and the solved look
// of a later visit.
#include <gtest/gtest.h>

#include <map>

#include "discs_swaps_kit.h"

namespace {

using namespace discs_swaps_kit;

constexpr plat::Color kRed{255, 0, 0, 191};
constexpr plat::Color kNoTint{0, 0, 0, 0};
// Home x of each die, 52 px apart. Read from left to right the solved row is 5, 4, 2, 3, 1.
const std::map<int, double> kHome = {{1, 262}, {2, 158}, {3, 210}, {4, 106}, {5, 54}};
constexpr double kRowY = 100;

class Dice : public DiscsSwapsFixture {
  protected:
    // Die k starts at the home of die `start[k]` (its own home when not listed), with face
    // "Animation k-1".
    void enterRoom(const std::map<int, int>& start = {{2, 3}, {3, 2}}) {
        // Presses are answered only while `quadroDenti` is 0, so every room starts that way and a
        // test that wants another value sets it after this call.
        setKey("quadroDenti", 0);
        // `dadi` is filled in only when unset, which lets a test store 0 beforehand and enter an
        // already solved room.
        if (objMap("dadi").isNull()) setKey("dadi", 1);
        Json actors = Json::array();
        for (int k = 1; k <= 5; ++k) {
            // With the default start, die 2 stands at 210 and die 3 at 158, so exchanging these
            // two completes the row.
            const int home = start.count(k) ? start.at(k) : k;
            actors.push_back(with(kDie, kHome.at(home), kRowY, "switchBdadi",
                                  {{"anim", k}, {"dado", "Animation " + std::to_string(k - 1)}}));
        }
        enter(actors);
    }
    eng::Actor* die(int k) const {
        // Dice are looked up by `anim`, not by place, so the number still finds the same die after
        // a swap. Once a die has been removed the result is null, and `at` must not be used on it.
        for (eng::Actor* a : actors(kDie))
            if (a->getAttribute("switchBdadi", "anim").number() == k) return a;
        return nullptr;
    }
    eng::Value at(int k, const char* name) const { return scriptAttr(die(k), "switchBdadi", name); }
};

TEST_F(Dice, PressSelectsAndASecondPressDeselects) {
    enterRoom();
    EXPECT_EQ(die(4)->animation(), "Animation 3");
    clickOn(die(4));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(die(4)->tint(), kRed);
    EXPECT_TRUE(at(4, "sel").boolean());
    // The selected die is marked by `sel` alone. The other four become `ready` and point their
    // `me` at it, which is how the next die pressed knows its partner.
    EXPECT_FALSE(at(4, "ready").boolean());
    for (int k : {1, 2, 3, 5}) {
        EXPECT_TRUE(at(k, "ready").boolean()) << k;
        EXPECT_EQ(at(k, "me").actor(), die(4)->ref()) << k;
    }
    // `code` counts the dice at home: 1, 4 and 5 are, while 2 and 3 still stand in each other's
    // place.
    EXPECT_EQ(at(1, "code").number(), 3);

    clickOn(die(4));
    EXPECT_EQ(die(4)->tint(), kNoTint);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(at(k, "sel").boolean()) << k;
        EXPECT_FALSE(at(k, "ready").boolean()) << k;
        // Outside a selection each die's `me` points back to itself. A link left over here would
        // pair the next press with the wrong die.
        EXPECT_EQ(at(k, "me").actor(), die(k)->ref()) << k;
    }
    EXPECT_EQ(die(4)->x(), 106);
}

TEST_F(Dice, SwapHomeSolvesAndDieTwoFadesAway) {
    enterRoom();
    clickOn(die(2));
    clickOn(die(3));
    const double solved = pressedAt;
    EXPECT_EQ(die(2)->x(), 158);
    EXPECT_EQ(die(3)->x(), 210);
    EXPECT_EQ(die(2)->tint(), kNoTint);
    EXPECT_EQ(at(1, "code").number(), 5);
    // One 380 for each press, then 736 in the same press that completes the row. The stored `dadi`
    // follows only 400 ms later.
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 380, 736}));
    EXPECT_EQ(objMap("dadi").number(), 1);

    runUntil(solved + 400);
    EXPECT_EQ(objMap("dadi").number(), 0);
    EXPECT_FALSE(at(1, "abi").boolean());
    EXPECT_TRUE(at(3, "abi").boolean());
    // The 20 ms on top of the 800 leave room for the frame that takes the faded die out.
    runUntil(solved + 800 + 20);
    EXPECT_FALSE(die(2));
    EXPECT_EQ(actors(kDie).size(), 4u);

    // Die 1 stops answering; the others can still be selected and swapped.
    platform().sounds.clear();
    clickOn(die(1));
    EXPECT_TRUE(soundsPlayed().empty());
    clickOn(die(5));
    clickOn(die(4));
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 380}));
    // Dice 5 and 4 have traded 54 and 106, so the lock set on die 1 does not spread to the rest of
    // the row.
    EXPECT_EQ(die(5)->x(), 106);
    EXPECT_EQ(die(4)->x(), 54);
}

TEST_F(Dice, FourDiceHomeIsNotEnough) {
    enterRoom({});
    // At 300 die 4 is on no home at all. Selecting and deselecting die 3 moves nothing, but both
    // presses run the home test, which counts 4 and plays no 736.
    die(4)->setX(300);
    clickOn(die(3));
    clickOn(die(3));
    EXPECT_EQ(at(1, "code").number(), 4);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 380}));
    advanceMs(500);
    EXPECT_EQ(objMap("dadi").number(), 1);
}

TEST_F(Dice, RowSolvedByPlacementIsReportedAtTheFirstPress) {
    enterRoom({});
    // Entering the room tests nothing, even with all five dice at home. The first press does,
    // though it only selects a die.
    clickOn(die(5));
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 736}));
}

TEST_F(Dice, PressesAreSilentWithoutTheOpenPaintingOrFreeHands) {
    struct Case {
        const char* what;
        const char* selez;
        eng::Value painting;
    };
    const Case cases[] = {
        {"painting at 1", "z", 1},
        {"painting at 2", "z", 2},
        {"painting never set", "z", eng::Value()},
        {"item selected", "b3SEL", 0},
        {"pop-up open", "POPUP", 0},
    };
    for (const Case& c : cases) {
        enterRoom();
        // This has to come after `enterRoom`, which puts 0 back. The unset case shows that a
        // missing key is not taken for the open painting.
        setKey("quadroDenti", c.painting);
        select(c.selez);
        clickOn(die(3));
        EXPECT_TRUE(soundsPlayed().empty()) << c.what;
        EXPECT_FALSE(at(3, "sel").boolean()) << c.what;
    }
}

TEST_F(Dice, LaterVisitShowsTheSolvedLookLocked) {
    setKey("dadi", 0);
    // The start places that make the solved look the solved row.
    enterRoom({{1, 3}, {2, 5}, {3, 1}, {4, 2}, {5, 4}});
    // Each die wears the face that belongs to the place it stands on: die 1 is at 210, the home of
    // die 3, and shows "Animation 2". Die 4 stands on the home of die 2, the one that fades away
    // on solving, so it is the one missing.
    EXPECT_FALSE(die(4));
    const std::map<int, std::string> faces = {
        {1, "Animation 2"}, {2, "Animation 4"}, {3, "Animation 0"}, {5, "Animation 3"}};
    for (auto [k, face] : faces) {
        EXPECT_EQ(die(k)->animation(), face) << k;
        EXPECT_FALSE(at(k, "abi").boolean()) << k;
    }
    clickOn(die(3));
    EXPECT_TRUE(soundsPlayed().empty());
}

}  // namespace
