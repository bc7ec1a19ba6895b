// The sibling discs box on fixture scenes: discs scrambled at start and hidden until their item
// is used on them, numbered buttons that turn the discs of their number 45 degrees, and the box
// that opens when a turn leaves every disc at 0 degrees.
#include <gtest/gtest.h>

#include <cmath>

#include "discs_swaps_kit.h"

namespace {

using namespace discs_swaps_kit;

// The fixture builds the box scene, and the tests press buttons by number, then read angles,
// opacities, script attributes and the shared object map. Keys go into that map before the scene
// is entered, since the start state depends on them: 1 hides a disc, 0 marks it as in place, and
// `cassettaROT` at 0 means the box is already open. A press disarms the buttons through their
// `abi` flag while a disc turns, and the turned disc then holds in `ROTcounter` how many discs are
// still off 0. At a count of zero the buttons stay disarmed and the opening follows 500 ms later.
class DiscsBox : public DiscsSwapsFixture {
  protected:
    // Discs 1-4 with their keys, buttons 1-4 (or those given), and two box parts.
    void enterBox(eng::Value box, const std::vector<eng::Value>& keys,
                  const std::vector<std::string>& buttons = {"1", "2", "3", "4"}) {
        // `keys` must hold four values, for discs 1 to 4 in that order. `buttons` may be longer,
        // and its texts become the `Ctype` that pairs a button with a disc.
        setKey("cassettaROT", box);
        for (int n = 1; n <= 4; ++n) setKey(std::to_string(n), keys[size_t(n - 1)]);
        Json placed = Json::array();
        for (int n = 1; n <= 4; ++n)
            placed.push_back(
                with(kBoxDisc, 110 * n, 100, "circleB", {{"Ctype", std::to_string(n)}}));
        for (size_t i = 0; i < buttons.size(); ++i)
            placed.push_back(
                with(kBoxButton, 130 + 110 * double(i), 300, "CbuttonB", {{"Ctype", buttons[i]}}));
        placed.push_back(plain(kBoxPart, 100, 20));
        placed.push_back(plain(kBoxPart, 300, 20));
        enter(placed);
        advanceMs(50);
    }
    // Numbers count from 1 in the order of placement in enterBox, so reordering the actors there
    // would change what this returns.
    eng::Actor* disc(int n) const { return actors(kBoxDisc).at(size_t(n - 1)); }
    eng::Actor* button(int n) const { return actors(kBoxButton).at(size_t(n - 1)); }
    std::vector<double> angles() const {
        std::vector<double> out;
        for (eng::Actor* d : actors(kBoxDisc)) out.push_back(eng::roundHalfUp(d->angle()));
        return out;
    }
    bool armed() const {
        for (eng::Actor* b : actors(kBoxButton))
            if (!b->getAttribute("CbuttonB", "abi").boolean()) return false;
        return true;
    }
    // Not the opposite of armed(): a mix of ready and disarmed buttons makes both false, so
    // expecting either one checks the whole row.
    bool disarmed() const {
        for (eng::Actor* b : actors(kBoxButton))
            if (b->getAttribute("CbuttonB", "abi").boolean()) return false;
        return true;
    }
    // Presses button n and runs the 15 frames of the turn.
    void turn(int n) {
        // The click itself takes two frames, press and release, so 13 more complete the 15.
        clickOn(button(n));
        advanceFrames(13);
    }
};

TEST_F(DiscsBox, StartScramblesTheDiscsAndHidesThoseNotInPlace) {
    enterBox(1, {1, 0, 1, 0});
    // Disc n starts at 180 + 45 * (n - 1), which puts disc 4 one turn away from 0 and disc 1 four
    // turns away.
    EXPECT_EQ(angles(), (std::vector<double>{180, 225, 270, 315}));
    EXPECT_EQ(disc(1)->animation(), "1");
    EXPECT_EQ(button(3)->animation(), "3");
    EXPECT_EQ(disc(1)->opacity(), 0);
    EXPECT_EQ(disc(2)->opacity(), 1);
    EXPECT_EQ(disc(3)->opacity(), 0);
}

TEST_F(DiscsBox, OpenBoxIsNotScrambledAndIgnoresTheButtons) {
    enterBox(0, {0, 0, 0, 0});
    EXPECT_EQ(angles(), (std::vector<double>{0, 0, 0, 0}));
    clickOn(button(1));
    // Longer than the 15 frames of a turn, so a turn wrongly started would show in the angles.
    advanceFrames(20);
    EXPECT_EQ(angles(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_TRUE(armed());
}

TEST_F(DiscsBox, EachDiscTakesOnlyItsOwnItem) {
    enterBox(1, {1, 1, 1, 1});
    select("disco2SEL");
    clickOn(disc(1));  // invisible, but it takes presses
    EXPECT_TRUE(bar->events.empty());
    EXPECT_EQ(disc(1)->opacity(), 0);
    select("disco1SEL");
    clickOn(disc(1));
    EXPECT_EQ(disc(1)->opacity(), 1);
    EXPECT_EQ(objMap("1").number(), 0);
    EXPECT_EQ(objMap("2").number(), 1);
    EXPECT_EQ(bar->events, std::vector<std::string>{"remove:disco1"});
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(DiscsBox, TurnsFromTheScrambleOpenTheBox) {
    enterBox(1, {0, 0, 0, 0});
    turn(4);  // 315 -> 0, not 360
    EXPECT_EQ(disc(4)->angle(), 0);
    // Discs 1, 2 and 3 are still off 0.
    EXPECT_EQ(scriptAttr(disc(4), "circleB", "ROTcounter").number(), 3);
    EXPECT_TRUE(armed());
    // Disc 3 needs two turns (270 + 90 = 360, stored as 0) and disc 2 three (225 + 135). Disc 1
    // gets three of its four and stops at 315, one press short of the opening.
    for (int i = 0; i < 2; ++i) turn(3);
    for (int i = 0; i < 3; ++i) turn(2);
    for (int i = 0; i < 3; ++i) turn(1);
    EXPECT_EQ(angles(), (std::vector<double>{315, 0, 0, 0}));
    EXPECT_TRUE(soundsPlayed().empty());  // buttons and turns are silent

    clickOn(button(1));
    // Two click frames, these 5, two more for the second click and the 6 below add up to 15, so
    // `ended` falls on the frame that completes the turn.
    advanceFrames(5);
    clickOn(button(2));  // during the turn: disarmed
    EXPECT_FALSE(scriptAttr(disc(2), "circleB", "rot").boolean());
    advanceFrames(6);
    EXPECT_EQ(angles(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(scriptAttr(disc(1), "circleB", "ROTcounter").number(), 0);
    EXPECT_TRUE(disarmed());
    const double ended = nowMs();  // the turn's 15th frame

    runUntilJustBefore(ended + 500);
    EXPECT_EQ(objMap("cassettaROT").number(), 1);
    runUntil(ended + 500);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{467});
    EXPECT_EQ(objMap("cassettaROT").number(), 0);
    for (eng::Actor* part : actors(kBoxPart)) EXPECT_EQ(part->velocityX(), 30);
    EXPECT_TRUE(disarmed());
    runUntil(ended + 2500);
    EXPECT_TRUE(actors(kBoxPart).empty());
}

TEST_F(DiscsBox, MissingDiscKeepsTheBoxShut) {
    enterBox(1, {1, 0, 0, 0});
    turn(1);  // not in place: re-arms at once, nothing turns
    EXPECT_EQ(disc(1)->angle(), 180);
    EXPECT_TRUE(armed());
    turn(4);
    for (int i = 0; i < 2; ++i) turn(3);
    for (int i = 0; i < 3; ++i) turn(2);
    EXPECT_EQ(scriptAttr(disc(2), "circleB", "ROTcounter").number(), 1);
    // Outlasts the 500 ms after which a solved box opens; disc 1, still at 180, keeps the count at
    // 1.
    advanceMs(600);
    EXPECT_EQ(objMap("cassettaROT").number(), 1);
}

TEST_F(DiscsBox, DiscWithoutKeyStaysVisibleAndNeverTurns) {
    // A null key is neither 1, which would hide the disc, nor 0, which would let it turn.
    enterBox(1, {eng::Value(), 0, 0, 0});
    EXPECT_EQ(disc(1)->opacity(), 1);
    turn(1);
    EXPECT_EQ(disc(1)->angle(), 180);
    EXPECT_TRUE(armed());
}

TEST_F(DiscsBox, ButtonMatchingNoDiscDisarmsForGood) {
    enterBox(1, {0, 0, 0, 0}, {"1", "2", "3", "4", "5"});
    turn(5);
    EXPECT_TRUE(disarmed());
    turn(4);
    EXPECT_EQ(disc(4)->angle(), 315);
}

}  // namespace
