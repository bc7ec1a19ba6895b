// The sibling levers on fixture scenes: the drag one notch a frame between y 33 and 343, the
// click a frame after each move, the snap and the code read at every release anywhere, and the
// solving notches "a04231".
#include "library/levetta_b.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;

constexpr double kPlacedY = 186;  // notch 2, where the scene data put the levers
constexpr double kEmptyX = 700, kEmptyY = 450;

class LevettaBDrag : public MachinesFixture {
  protected:
    // Levers numbered `nums` from left to right.
    void enterLevers(const std::vector<int>& nums = {5, 4, 3, 2, 1}) {
        Json actors = Json::array();
        for (size_t i = 0; i < nums.size(); ++i)
            actors.push_back(
                named(with(kLever, 100 + 80 * double(i), kPlacedY, "levettaB", {{"num", nums[i]}}),
                      "l" + std::to_string(i)));
        enter(actors);
    }
    eng::Actor* lever(int placeIndex) const { return placed("l" + std::to_string(placeIndex)); }
    // The lever numbered n.
    eng::Actor* numbered(int n) const {
        for (eng::Actor* a : actors(kLever))
            if (eng::looseEq(scriptAttr(a, "levettaB", "num"), n)) return a;
        return nullptr;
    }
    double centreX(const eng::Actor* a) const { return a->x() + 15; }
    double pos(const eng::Actor* a) const { return scriptAttr(a, "levettaB", "POS").number(); }
    std::string code(const eng::Actor* a) const { return scriptAttr(a, "levettaB", "code").text(); }
    void setNotches(const std::vector<int>& byNumber) {  // notch of lever 1, 2, ...
        for (size_t n = 0; n < byNumber.size(); ++n)
            numbered(int(n) + 1)->setAttribute("levettaB", "POS", byNumber[n]);
    }
    void tapEmpty() { click(kEmptyX, kEmptyY); }
};

TEST_F(LevettaBDrag, AHeldLeverStepsOneNotchAFrameAndStopsAtBothEnds) {
    enterLevers();
    eng::Actor* l = lever(0);
    press(centreX(l), l->y() + kLeverH / 2);
    EXPECT_TRUE(scriptAttr(l, "levettaB", "Grabbed").boolean());
    EXPECT_EQ(l->y(), kPlacedY);

    std::vector<double> ys;
    for (int i = 0; i < 4; ++i) {
        move(centreX(l), 0);
        ys.push_back(l->y());
    }
    EXPECT_EQ(ys, (std::vector<double>{109, 33, 33, 33}));
    EXPECT_EQ(pos(l), 0);

    ys.clear();
    for (int i = 0; i < 6; ++i) {
        move(centreX(l), 479);
        ys.push_back(l->y());
    }
    EXPECT_EQ(ys, (std::vector<double>{109, 186, 266, 343, 343, 343}));
    EXPECT_EQ(pos(l), 4);
    // One click per move, heard a frame later: two up, four down.
    EXPECT_EQ(soundsPlayed(), std::vector<int>(6, 380));

    release(centreX(l), 479);
    EXPECT_FALSE(scriptAttr(l, "levettaB", "Grabbed").boolean());
    EXPECT_EQ(l->y(), 343);
}

TEST_F(LevettaBDrag, AFingerJustBelowTheCentreStepsDownAndBackWithinTheFrame) {
    enterLevers();
    eng::Actor* l = lever(2);
    const double centre = kPlacedY + kLeverH / 2;
    press(centreX(l), centre);
    // 20 below the centre: down to 266, whose centre is 296, and 236 lies more than 15 above it.
    move(centreX(l), centre + 20);
    advanceFrames(2);
    EXPECT_EQ(l->y(), kPlacedY);
    EXPECT_EQ(pos(l), 2);
    EXPECT_TRUE(soundsPlayed().empty());
    // Far enough below for the step to stand: the next notch's centre less 15.
    move(centreX(l), 296 - 15);
    EXPECT_EQ(l->y(), 266);
}

TEST_F(LevettaBDrag, ASelectionKeepsTheLeverFromBeingGrabbed) {
    enterLevers();
    eng::Actor* l = lever(0);
    for (const char* sel : {"chiaveSEL", "POPUP", "TEXT"}) {
        select(sel);
        press(centreX(l), kPlacedY + 30);
        move(centreX(l), 0);
        move(centreX(l), 0);
        EXPECT_FALSE(scriptAttr(l, "levettaB", "Grabbed").boolean()) << sel;
        EXPECT_EQ(l->y(), kPlacedY) << sel;
        release(centreX(l), 0);
    }
}

TEST_F(LevettaBDrag, EveryReleaseSnapsTheLeversAndReadsTheCodeByTheirNumbers) {
    enterLevers();  // numbered 5 to 1 from the left
    EXPECT_EQ(code(lever(0)), "");
    tapEmpty();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(code(lever(i)), "a22222");

    lever(0)->setY(300);  // lever 5 off its notch
    setNotches({1, 3, 0, 4, 2});
    tapEmpty();
    EXPECT_EQ(code(lever(0)), "a13042");
    const std::vector<double> notchY = {33, 109, 186, 266, 343};
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(numbered(n)->y(), notchY[size_t(pos(numbered(n)))]) << n;
    EXPECT_TRUE(objMap("armadio").isNull());
}

TEST_F(LevettaBDrag, AMissingNumberAddsNothingAndARepeatedOneAddsEachLever) {
    enterLevers({1, 5, 1, 2, 4});
    lever(0)->setAttribute("levettaB", "POS", 0);
    lever(2)->setAttribute("levettaB", "POS", 1);
    lever(3)->setAttribute("levettaB", "POS", 3);
    lever(4)->setAttribute("levettaB", "POS", 4);
    // lever(1), number 5, stays at 2
    tapEmpty();
    EXPECT_EQ(code(lever(1)), "a01342");
}

TEST_F(LevettaBDrag, OnlyTheSolvingNotchesSolve) {
    struct Case {
        std::vector<int> notches;  // of levers 1 to 5
        bool solves;
    };
    const std::vector<Case> cases = {
        {{0, 4, 2, 3, 1}, true},
        {{2, 2, 2, 2, 2}, false},
        {{0, 4, 2, 3, 2}, false},  // right in part: nothing but the clicks
        {{1, 3, 2, 4, 0}, false},
        {{4, 1, 8, 7, 4}, false},  // the digits of the unreachable "e41874"
    };
    addSiblingScenes();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.notches));
        enterLevers();
        setNotches(c.notches);
        tapEmpty();
        bool locked = true;
        for (eng::Actor* a : actors(kLever))
            locked = locked && !scriptAttr(a, "levettaB", "abi").boolean();
        EXPECT_EQ(locked, c.solves);
        EXPECT_EQ(eng::looseEq(objMap("armadio"), 4), c.solves);
        const auto sounds = soundsPlayed();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 467), c.solves ? 1 : 0);
        advanceMs(520);
        EXPECT_EQ(engine().switcher().switching() && engine().switcher().state().targetId == 57,
                  c.solves);
        engine().game("objMap").map()->clear();
    }
}

TEST_F(LevettaBDrag, TheSolutionActsOnceAndLocksEveryLever) {
    addSiblingScenes();
    enterLevers();
    setNotches({0, 4, 2, 3, 1});
    press(kEmptyX, kEmptyY);
    release(kEmptyX, kEmptyY);
    const auto sounds = soundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 467), 1);  // five levers, one solution
    advanceMs(480);
    EXPECT_FALSE(engine().switcher().switching());
    advanceMs(20);
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 57);
    EXPECT_DOUBLE_EQ(engine().switcher().state().outSec, 0.4);

    // Locked: no grab, no snap; a lever moved by other means still clicks.
    eng::Actor* l = numbered(3);
    press(centreX(l), l->y() + 30);
    move(centreX(l), 0);
    EXPECT_FALSE(scriptAttr(l, "levettaB", "Grabbed").boolean());
    EXPECT_EQ(l->y(), 186);
    release(centreX(l), 0);
    platform().sounds.clear();
    l->setY(250);
    advanceFrames(1);
    EXPECT_EQ(l->y(), 250);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
}

TEST_F(LevettaBDrag, StartValuesAndTheLookUpOfTheLevers) {
    enterLevers();
    eng::Actor* l = lever(4);  // number 1
    EXPECT_EQ(pos(l), 2);
    EXPECT_EQ(scriptAttr(l, "levettaB", "soundY").number(), kPlacedY);
    EXPECT_EQ(scriptAttr(l, "levettaB", "posLIST").text(), "33,109,186,266,343");
    EXPECT_FALSE(scriptAttr(l, "levettaB", "l1").actor().live());
    advanceMs(50);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(scriptAttr(l, "levettaB", "l" + std::to_string(n)).actor().get(), numbered(n))
            << n;
    // The registered names with blanks.
    EXPECT_TRUE(l->script("levettaB")->attribute("X Offset"));
    EXPECT_TRUE(l->script("levettaB")->attribute("Old Y"));
    press(centreX(l), 200);
    EXPECT_EQ(scriptAttr(l, "levettaB", "Y Offset").number(), kPlacedY - 200);
    EXPECT_EQ(scriptAttr(l, "levettaB", "Old Y").number(), 200);
}

}  // namespace
