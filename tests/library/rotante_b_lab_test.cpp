// The sibling lab dials on fixture scenes: 45 degrees a press while objMap "rotlab" is 1, the
// slots held by dial 1, the selection that records without turning, and the solution that
// uses up "indizioOcchi" and lets the lever arms down.
#include <gtest/gtest.h>

#include <algorithm>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;

constexpr const char* kScript = "rotanteBLAB";

class RotanteBLABDials : public MachinesFixture {
  protected:
    // Dials numbered `nums` at the given angles, and two lever arms above the screen.
    void enterLab(const std::vector<int>& nums = {0, 1, 2, 3, 4, 5},
                  const std::vector<double>& angles = {}) {
        Json a = Json::array();
        // Dials are named by number and not by place, so dial(7) finds number 7 wherever it
        // stands. Angles missing from the list count as 0.
        for (size_t i = 0; i < nums.size(); ++i)
            a.push_back(
                named(turned(with(kDial, 60 + 100 * double(i), 200, kScript, {{"num", nums[i]}}),
                             i < angles.size() ? angles[i] : 0),
                      "d" + std::to_string(nums[i])));
        for (int i = 0; i < 2; ++i)
            a.push_back(
                named(with(kArm, 100 + 100.0 * i, -300, "bracciaB"), "arm" + std::to_string(i)));
        enter(a);
    }
    eng::Actor* dial(int num) const { return placed("d" + std::to_string(num)); }
    // No waiting between clicks: unlike the paintings, a dial takes the next press at once.
    void turn(int num, int presses) {
        for (int i = 0; i < presses; ++i) clickOn(dial(num));
    }
    // The slots live on dial 1 alone, so a scene without that dial has nothing to read here. The
    // list's text form puts commas between the entries.
    std::string slots() const { return scriptAttr(dial(1), kScript, "codeL").text(); }
    int count(int sound) const {
        auto s = soundsPlayed();
        return int(std::count(s.begin(), s.end(), sound));
    }
};

TEST_F(RotanteBLABDials, APressTurnsTheDialAndRecordsItsAngleInItsSlot) {
    setKey("rotlab", 1);
    enterLab();
    // "a" marks a slot whose dial has not been pressed yet, which is different from an angle of 0.
    EXPECT_EQ(slots(), "a,a,a,a,a,a");
    turn(3, 1);
    EXPECT_EQ(dial(3)->angle(), 45);
    EXPECT_EQ(slots(), "a,a,a,45,a,a");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    turn(3, 6);
    // Seven presses in all, 7 * 45 = 315.
    EXPECT_EQ(slots(), "a,a,a,315,a,a");
    turn(3, 1);  // 360 is set back to 0
    EXPECT_EQ(dial(3)->angle(), 0);
    EXPECT_EQ(slots(), "a,a,a,0,a,a");
    // The same six slots joined without commas; this is the text the solution is compared with.
    EXPECT_EQ(scriptAttr(dial(1), kScript, "code").text(), "aaa0aa");
}

TEST_F(RotanteBLABDials, WithAnItemSelectedThePressClicksAndRecordsWithoutTurning) {
    setKey("rotlab", 1);
    enterLab({0, 1, 2, 3, 4, 5}, {90, 90, 180, 270, 180, 180});
    select("chiaveSEL");
    // Placed at the solution, never pressed: every slot still "a".
    EXPECT_EQ(scriptAttr(dial(1), kScript, "code").text(), "");
    // Dial 5 is left out on purpose. It already stands at the right angle, but its slot still
    // holds "a", so the code does not match.
    for (int n = 0; n < 5; ++n) turn(n, 1);
    EXPECT_EQ(dial(0)->angle(), 90);
    EXPECT_EQ(slots(), "90,90,180,270,180,a");
    EXPECT_EQ(count(380), 5);
    EXPECT_EQ(count(467), 0);
    // The sixth slot is filled and the puzzle is solved, although no dial has turned.
    turn(5, 1);
    EXPECT_EQ(count(467), 1);
    EXPECT_TRUE(eng::looseEq(objMap("rotlab"), 0));
}

TEST_F(RotanteBLABDials, TheSolutionLocksUsesUpTheClueAndLetsTheArmsDown) {
    setKey("rotlab", 1);
    enterLab();
    // At 45 degrees a press these give 90, 90, 180, 270, 180 and 180, the angles joined in the
    // code below.
    const int presses[6] = {2, 2, 4, 6, 4, 4};
    for (int n = 0; n < 5; ++n) turn(n, presses[n]);
    // Three presses leave dial 5 at 135, one short, so the next press is the one that solves.
    turn(5, 3);
    EXPECT_EQ(count(467), 0);
    pressOn(dial(5));
    EXPECT_EQ(scriptAttr(dial(1), kScript, "code").text(), "9090180270180180");
    EXPECT_EQ(count(467), 1);
    EXPECT_TRUE(eng::looseEq(objMap("rotlab"), 0));
    EXPECT_EQ(bar->events, std::vector<std::string>{"remove:indizioOcchi"});
    for (int n = 0; n < 6; ++n) EXPECT_FALSE(scriptAttr(dial(n), kScript, "abi").boolean()) << n;

    // "rotlab" is 0 at once, but the arms stand still for about 300 ms before they get their
    // speed.
    advanceMs(280);
    EXPECT_EQ(placed("arm0")->velocityY(), 0);
    advanceMs(20);
    EXPECT_EQ(placed("arm0")->velocityY(), 10);
    advanceMs(3000);
    // The arms come down by moving and stop by their own script at -84, the height they start at
    // when the lab is entered later.
    EXPECT_EQ(placed("arm0")->y(), -84);
    EXPECT_EQ(placed("arm1")->y(), -84);
    EXPECT_EQ(placed("arm1")->velocityY(), 0);

    platform().sounds.clear();
    turn(2, 1);  // locked
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(RotanteBLABDials, DialsRespondOnlyWhileRotlabIsOne) {
    for (const eng::Value& state : {eng::Value(0), eng::Value(2), eng::Value()}) {
        SCOPED_TRACE(state.text());
        engine().game("objMap").map()->clear();
        if (!state.isNull()) setKey("rotlab", state);
        enterLab();
        turn(2, 2);
        EXPECT_EQ(dial(2)->angle(), 0);
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(slots(), "a,a,a,a,a,a");
    }
}

TEST_F(RotanteBLABDials, DialsWithoutAHolderOrASlotTurnButRecordNothingRead) {
    setKey("rotlab", 1);
    // Number 7 stands where dial 1 would be, so nobody holds the slots. The press must still turn
    // the dial and click.
    enterLab({0, 7, 2, 3, 4, 5});  // no dial 1
    turn(2, 1);
    EXPECT_EQ(dial(2)->angle(), 45);
    EXPECT_EQ(count(380), 1);

    enterLab({0, 1, 2, 3, 4, 7});
    const int presses[5] = {2, 2, 4, 6, 4};
    for (int n = 0; n < 5; ++n) turn(n, presses[n]);
    // The other five angles are right and this dial is at 180 as well, but slot 5 still holds "a",
    // so the code ends in "a" and the lab stays unsolved.
    turn(7, 4);  // at 180, but it fills no slot the comparison reads
    EXPECT_EQ(dial(7)->angle(), 180);
    EXPECT_EQ(count(467), 0);
    EXPECT_EQ(scriptAttr(dial(1), kScript, "code").text(), "9090180270180a");
    EXPECT_TRUE(eng::looseEq(objMap("rotlab"), 1));
}

}  // namespace
