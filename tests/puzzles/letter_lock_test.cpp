// The boy's desk and its letter lock on their own scene data at a new game: the desk's two
// press areas with their strict bounds, the wheels of jokeRoom with their letters drawn in the
// code font, "JOKE" and the way back, the desk on the first entry after the solve, the
// ornament from the open drawer, and the presses a selection holds off.
#include <gtest/gtest.h>

#include <algorithm>

#include "closeups_kit.h"
#include "engine/text_assets.h"

namespace {

using closeups_kit::PuzzleFixture;

// One key, `scivaniaG`, links the two rooms: 1 is the locked desk, 3 is written 500 ms after the
// word is set, 2 follows 250 ms into the next visit to the boy's room, and 0 is the emptied
// drawer. Desk presses are given as offsets from its corner, wheel presses go to the centre of a
// box. The lock's word is read from the scene attribute `code`, and what the player sees from the
// frame's display list.
constexpr int kBoysRoom = 95, kLockRoom = 104;
// The desk's top-left corner in scene coordinates; if the desk moves in the scene data, these have
// to follow.
constexpr double kDeskX = 21, kDeskY = 242;
// Region boxes of the four wheels and where their letters are drawn.
constexpr double kWheelBox[4][4] = {
    {273, 168, 51, 79}, {340, 169, 50, 81}, {405, 169, 51, 79}, {469, 170, 53, 78}};
// Listed apart from the boxes because the offset varies: the first letter sits 11 to the right of
// its box's edge, the second 9.
constexpr double kLetterAt[4][2] = {{284, 180}, {349, 180}, {416, 180}, {481, 180}};
// Presses from "B" to the letters of "JOKE".
constexpr int kToWord[4] = {4, 9, 13, 3};

class LetterLock : public PuzzleFixture {
  protected:
    eng::Actor* desk() { return actor("scivania"); }
    // A press at (dx, dy) from the desk's top-left corner.
    void pressDesk(double dx, double dy) { click(kDeskX + dx, kDeskY + dy); }
    // `i` runs from 0 to 3. Wheel 0 is pressed at 273 + 51/2 = 298.5 across and 168 + 79/2 = 207.5
    // down.
    void pressWheel(int i, int times = 1) {
        for (int n = 0; n < times; ++n)
            click(kWheelBox[i][0] + kWheelBox[i][2] / 2, kWheelBox[i][1] + kWheelBox[i][3] / 2);
    }
    // Reads empty until a wheel has been turned, although the wheels already show "B".
    std::string lockCode() { return scene()->getAttribute("SceneEvents_104", "code").text(); }
    // The letters this frame draws, with their font and place.
    std::vector<plat::TextItem> letters() {
        std::vector<plat::TextItem> out;
        // The display list holds the whole frame, so items are picked by the script that drew
        // them. `std::get` throws if that script draws anything other than text.
        for (const plat::DrawItem& item : displayList().items)
            if (item.drawer.script == "SceneEvents_104")
                out.push_back(std::get<plat::TextItem>(item.what));
        return out;
    }
    std::string shown() {
        std::string s;
        for (const plat::TextItem& t : letters()) s += t.text;
        return s;
    }
};

TEST_F(LetterLock, TheLockedDeskLeadsIntoTheLockFromItsLockArea) {
    enter(kBoysRoom);
    EXPECT_EQ(desk()->animation(), "1");
    pressDesk(200, 36);
    EXPECT_TRUE(soundsPlayed().empty());
    expectSwitchTo(kLockRoom);
}

TEST_F(LetterLock, TheDesksAreasExcludeTheirBounds) {
    struct Case {
        double dx, dy;
        bool enters;
    };
    // The lock area is 153 < dx < 258 and 27 < dy < 45. Each bound is paired with the value one
    // inside it, so 153 does nothing and 154 enters; the last case lies clearly to the left.
    for (const Case& c : {Case{153, 36, false}, Case{154, 36, true}, Case{258, 36, false},
                          Case{257, 36, true}, Case{200, 27, false}, Case{200, 28, true},
                          Case{200, 45, false}, Case{200, 44, true}, Case{130, 36, false}}) {
        SCOPED_TRACE("at +" + eng::numberText(c.dx) + ", +" + eng::numberText(c.dy));
        // Each case needs a fresh room, or a switch asked for by the case before could be taken
        // for its own.
        enter(kBoysRoom);
        pressDesk(c.dx, c.dy);
        EXPECT_EQ(requested().has_value(), c.enters);
    }
}

TEST_F(LetterLock, TheWheelsStartOnBAndDrawTheirLettersInTheCodeFont) {
    enter(kLockRoom);
    advanceFrames(1);
    std::vector<plat::TextItem> drawn = letters();
    ASSERT_EQ(drawn.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[size_t(i)].text, "B");
        EXPECT_EQ(drawn[size_t(i)].font, 609);
        EXPECT_EQ(drawn[size_t(i)].x, kLetterAt[i][0]);
        EXPECT_EQ(drawn[size_t(i)].y, kLetterAt[i][1]);
    }
    pressWheel(1);
    EXPECT_EQ(shown(), "BCBB");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(lockCode(), "BCBB");
}

TEST_F(LetterLock, AWheelPressed19TimesShowsItsFirstLetterAgain) {
    enter(kLockRoom);
    // The letters that follow "B", in order. E is the 3rd, J the 4th and K the 13th, while O is
    // both the 9th and the 18th; the press counts in `kToWord` are these places, with the nearer
    // O.
    const std::string after[] = {"C", "D", "E", "J", "V", "T", "L", "N", "O", "R",
                                 "Z", "A", "K", "H", "P", "Q", "U", "O", "B"};
    for (const std::string& letter : after) {
        pressWheel(3);
        EXPECT_EQ(lockCode(), "BBB" + letter);
    }
    const std::vector<int> played = soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), 380), 19);
}

TEST_F(LetterLock, JokeOpensTheLockAndGoesBackToTheBoysRoom) {
    enter(kLockRoom);
    for (int i = 0; i < 3; ++i) pressWheel(i, kToWord[i]);
    // Stops one press short, at "JOKD", so that the sounds of the completing press can be checked
    // alone.
    pressWheel(3, kToWord[3] - 1);
    forgetSounds();
    pressWheel(3);
    const std::int64_t solvedIn = frameIndex() - 1;
    EXPECT_EQ(lockCode(), "JOKE");
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 736})) << "the completing press clicks too";
    EXPECT_FALSE(scene()->getAttribute("SceneEvents_104", "abi").boolean());

    forgetSounds();
    pressWheel(0);
    EXPECT_EQ(lockCode(), "JOKE") << "no wheel moves any more";
    EXPECT_TRUE(soundsPlayed().empty());
    // The wheels lock at once, but the key still reads 1 during the 500 ms wait and is 3 only when
    // the switch is asked for.
    EXPECT_TRUE(objMap("scivaniaG").looseEquals(1));
    expectSwitchAfter(solvedIn, 500, kBoysRoom);
    EXPECT_EQ(objMap("scivaniaG").number(), 3);
}

TEST_F(LetterLock, BackLeavesTheDeskLocked) {
    enter(kLockRoom);
    pressWheel(0, 4);
    clickOn(actor("BACK"));
    expectSwitchTo(kBoysRoom);
    advanceMs(900);
    EXPECT_EQ(sceneName(), "stanzaTollard");
    EXPECT_TRUE(objMap("scivaniaG").looseEquals(1));
    EXPECT_EQ(desk()->animation(), "1");
}

TEST_F(LetterLock, LeavingWithinTheHalfSecondLeavesTheLockToOpenAgain) {
    enter(kLockRoom);
    for (int i = 0; i < 4; ++i) pressWheel(i, kToWord[i]);
    ASSERT_EQ(lockCode(), "JOKE");
    // The fade out takes 0.4 s and starts right after the solve, so the scene is gone before the
    // 500 ms are up and the key never becomes 3.
    clickOn(actor("BACK"));
    expectSwitchTo(kBoysRoom);
    advanceMs(900);
    EXPECT_EQ(sceneName(), "stanzaTollard");
    EXPECT_TRUE(objMap("scivaniaG").looseEquals(1)) << "the lock's task ended with its scene";
    EXPECT_EQ(desk()->animation(), "1");
}

TEST_F(LetterLock, TheFirstEntryAfterTheSolveOpensTheDrawerAndTheOrnamentCanBeTaken) {
    hold({"chiave"});
    setObjMap("scivaniaG", 3);
    enter(kBoysRoom);
    const std::int64_t due = scene()->startMicros() + 250000;
    EXPECT_EQ(desk()->animation(), "1") << "still locked to look at";
    pressDesk(140, 40);  // in both areas: nothing at 3
    EXPECT_FALSE(requested());
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});

    while (plat::frameTimeMicros(frameIndex() + 1) < due) advanceFrames(1);
    EXPECT_TRUE(objMap("scivaniaG").looseEquals(3));
    advanceFrames(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{467});
    EXPECT_EQ(objMap("scivaniaG").number(), 2);
    EXPECT_EQ(desk()->animation(), "2")
        << "the open drawer stands in for the look \"3\" the desk lacks";

    forgetSounds();
    pressDesk(200, 36);  // the lock area at 2
    EXPECT_FALSE(requested());
    pressDesk(120, 55);  // the drawer area
    EXPECT_EQ(objMap("scivaniaG").number(), 0);
    EXPECT_EQ(desk()->animation(), "0");
    EXPECT_EQ(held(), (std::vector<std::string>{"chiave", "med2"}));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{184});
    const std::string names = engine().readText("ENobjtollard.txt");
    EXPECT_EQ(scene()->getAttribute("invB", "TXT").text(), eng::row(names, 6));

    forgetSounds();
    pressDesk(120, 55);
    EXPECT_EQ(held(), (std::vector<std::string>{"chiave", "med2"})) << "empty now";
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(LetterLock, TheDeskShowsItsKeyOnLaterEntries) {
    for (const eng::Value& key : {eng::Value(1), eng::Value("2"), eng::Value(0)}) {
        SCOPED_TRACE(key.text());
        setObjMap("scivaniaG", key);
        enter(kBoysRoom);
        EXPECT_EQ(desk()->animation(), key.text());
        // 300 ms is past the 250 ms at which a desk at 3 would open, so the silence shows that
        // these keys start no opening.
        advanceMs(300);
        EXPECT_TRUE(soundsPlayed().empty());
    }
    // At 2 as text the drawer still gives the ornament.
    setObjMap("scivaniaG", "2");
    enter(kBoysRoom);
    pressDesk(120, 55);
    EXPECT_EQ(held(), std::vector<std::string>{"med2"});
}

TEST_F(LetterLock, ASelectionHoldsOffTheDeskAndTheWheels) {
    hold({"chiave"});
    enter(kBoysRoom);
    select("chiaveSEL");
    pressDesk(200, 36);
    EXPECT_FALSE(requested());

    // At 2 the drawer would give the ornament, so the unchanged items below are due to the
    // selection.
    setObjMap("scivaniaG", 2);
    enter(kBoysRoom);
    select("chiaveSEL");
    pressDesk(120, 55);
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});

    enter(kLockRoom);
    select("chiaveSEL");
    pressWheel(0);
    EXPECT_EQ(lockCode(), "");
    EXPECT_TRUE(soundsPlayed().empty());
}

}  // namespace
