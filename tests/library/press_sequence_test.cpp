// The sibling press-order puzzles on fixture scenes: the paintings (digits from their type
// names, "113133"), the bed keypad (keys start at "00", compared only once the text overruns
// seven characters, "2550797") and the lab's lever arms ("121122" while objMap "posterLAB" is 1).
#include <gtest/gtest.h>

#include <algorithm>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;

// A spacing of 250 ms outlasts the 200 ms by 50, so even two presses running on one piece, as the
// codes with a doubled digit need, both count.
constexpr double kSpacingMs = 250;  // between presses: each piece is busy for 200 ms

class PressSequenceFixture : public MachinesFixture {
  protected:
    // Counts from the last clearing of the sound log. Entering a scene clears it, so a count
    // covers one visit, not the whole test.
    int count(int sound) const {
        auto s = soundsPlayed();
        return int(std::count(s.begin(), s.end(), sound));
    }
    // The assertion inside pressOn leaves only pressOn, so with a missing actor the failure is
    // recorded and the wait still runs.
    void pressAndWait(const eng::Actor* a, double ms = kSpacingMs) {
        pressOn(a);
        advanceMs(ms);
    }
    // Goes through scriptAttr, which gives an empty value for a missing actor, so the comparison
    // fails instead of the test crashing.
    static std::string codeOf(const eng::Actor* a, const char* script) {
        return scriptAttr(a, script, "code").text();
    }
};

// ---------------------------------------------------------------- paintings

class QuadriBPaintings : public PressSequenceFixture {
  protected:
    // Paintings "one" (type 551, digit 1), "one2" (551) and "three", "three2" (563, digit 3).
    void enterWall(const std::string& name = "") {
        // Two paintings of each type let a test tell what happens to the pressed painting from
        // what happens to its whole type.
        enter(Json::array({named(with(kPaintingOne, 100, 100, "quadriB"), "one"),
                           named(with(kPaintingOne, 200, 100, "quadriB"), "one2"),
                           named(with(kPaintingThree, 300, 100, "quadriB"), "three"),
                           named(with(kPaintingThree, 400, 100, "quadriB"), "three2")}),
              Json::array(), name);
    }
    // Any character but '1' presses "three". The second of each pair is never pressed here, so its
    // code shows whether presses reach the others.
    void pressDigits(const std::string& digits) {
        for (char d : digits) pressAndWait(placed(d == '1' ? "one" : "three"));
    }
};

TEST_F(QuadriBPaintings, EachPressAddsTheTypeNamesSeventhCharacterToEveryPaintingsCode) {
    enterWall();
    pressOn(placed("three"));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{385});
    // Each painting holds its own copy of the code, so all four are read, not just the pressed
    // one.
    for (const char* id : {"one", "one2", "three", "three2"})
        EXPECT_EQ(codeOf(placed(id), "quadriB"), "3") << id;
    // 100 ms down by 6, then back.
    EXPECT_EQ(placed("three")->y(), 106);
    advanceMs(100);
    EXPECT_EQ(placed("three")->y(), 100);
    // The painting is back in place after 100 ms but stays busy until 200, so its position does
    // not tell whether it takes a press.
    EXPECT_FALSE(scriptAttr(placed("three"), "quadriB", "abi").boolean());
    advanceMs(100);
    EXPECT_TRUE(scriptAttr(placed("three"), "quadriB", "abi").boolean());
}

TEST_F(QuadriBPaintings, TheLatestSixDigitsSolveAndTheFirstCharacterIsCut) {
    enterWall();
    // Six digits fill the code without a match. The next 3 makes "3113133", and cutting the first
    // character leaves "113133", the solution.
    pressDigits("311313");
    EXPECT_EQ(codeOf(placed("one"), "quadriB"), "311313");
    EXPECT_TRUE(objMap("quadri").isNull());
    pressOn(placed("three"));
    advanceMs(200);
    EXPECT_EQ(codeOf(placed("one2"), "quadriB"), "113133");
    EXPECT_EQ(count(467), 1);
    EXPECT_FALSE(scriptAttr(placed("three"), "quadriB", "abi").boolean());
    // The sound comes before the stored result: 200 ms after the press 467 has played but "quadri"
    // is still unset, and by 400 ms it is 0.
    EXPECT_TRUE(objMap("quadri").isNull());
    advanceMs(200);
    EXPECT_TRUE(eng::looseEq(objMap("quadri"), 0));
    // The pressed 563 and both 551s rise; the other 563 stays and still takes presses.
    advanceMs(300);
    EXPECT_LT(placed("three")->y(), 100);
    EXPECT_LT(placed("one")->y(), 100);
    EXPECT_LT(placed("one2")->y(), 100);
    EXPECT_EQ(placed("three2")->y(), 100);
    EXPECT_FALSE(scriptAttr(placed("one2"), "quadriB", "abi").boolean());
    EXPECT_TRUE(scriptAttr(placed("three2"), "quadriB", "abi").boolean());
    platform().sounds.clear();
    pressOn(placed("three2"));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{385});
}

TEST_F(QuadriBPaintings, OverlappingPresses) {
    enterWall();
    pressOn(placed("one"));
    advanceMs(100);
    // At 100 ms the painting is already back at its height, yet the press is dropped, so the code
    // holds a single "1".
    pressOn(placed("one"));  // the same painting, still busy
    EXPECT_EQ(codeOf(placed("one"), "quadriB"), "1");
    advanceMs(300);
    // Two paintings 50 ms apart both count, in that order.
    pressOn(placed("three"));
    advanceMs(50);
    // Being busy belongs to one painting, not to the wall: "three" does not hold up "one2", and
    // the code grows from "1" to "13" to "131".
    pressOn(placed("one2"));
    advanceMs(300);
    EXPECT_EQ(codeOf(placed("three2"), "quadriB"), "131");
}

TEST_F(QuadriBPaintings, ASolvedWallIsGoneOnTheNextEntryExceptInTheEnding) {
    struct Case {
        eng::Value quadri;
        std::string scene;
        bool hangs;
    };
    // The number 0 and the text "0" both mean solved, while 1 and a missing key leave the
    // paintings up. In scene "fine" they hang even with 0.
    const std::vector<Case> cases = {
        {0, "", false},           {"0", "", false},  {1, "", true},
        {eng::Value(), "", true}, {0, "fine", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quadri.text() + " in " + (c.scene.empty() ? "a room" : c.scene));
        // objMap outlives a scene change, so it is emptied for each case. The null case then tests
        // a key that is absent, not one stored as null.
        engine().game("objMap").map()->clear();
        if (!c.quadri.isNull()) setKey("quadri", c.quadri);
        // The stored state has to be set before this call, because the scene is built here and the
        // paintings are counted right after it.
        enterWall(c.scene);
        EXPECT_EQ(actors(kPaintingOne).size() + actors(kPaintingThree).size(), c.hangs ? 4u : 0u);
    }
}

TEST_F(QuadriBPaintings, InTheEndingAndUnderASelectionNoPaintingReacts) {
    enterWall("fine");
    pressAndWait(placed("one"));
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(codeOf(placed("one"), "quadriB"), "");
    // A room with an ordinary name is entered again, or the silence below could come from the
    // ending and not from the selection.
    enterWall();
    for (const char* sel : {"chiaveSEL", "POPUP", "TEXT"}) {
        select(sel);
        pressAndWait(placed("one"));
        EXPECT_TRUE(soundsPlayed().empty()) << sel;
    }
    EXPECT_EQ(codeOf(placed("one"), "quadriB"), "");
}

// ---------------------------------------------------------------- keypad

class TastiLettoBKeypad : public PressSequenceFixture {
  protected:
    void enterKeypad() {
        Json keys = Json::array();
        // Keys stand 50 apart and are 40 wide, so a click at one's centre cannot land on its
        // neighbour. "Anim" sets the picture shown, and the id "k7" leads from a digit to its key.
        for (int d = 0; d <= 9; ++d)
            keys.push_back(
                named(with(kKey, 100 + 50.0 * d, 300, "tastiLettoB", {{"Anim", std::to_string(d)}}),
                      "k" + std::to_string(d)));
        enter(keys);
    }
    eng::Actor* key(char d) const { return placed(std::string("k") + d); }
    // Presses on other keys reach the copy held by key 0 too, so reading one key is enough.
    std::string code() const { return codeOf(key('0'), "tastiLettoB"); }
    void pressKeys(const std::string& digits) {
        for (char d : digits) pressAndWait(key(d));
    }
};

TEST_F(TastiLettoBKeypad, KeysStartAtDoubleZeroShowTheirDigitAndFlashRed) {
    enterKeypad();
    EXPECT_EQ(key('7')->animation(), "7");
    EXPECT_EQ(codeOf(key('7'), "tastiLettoB"), "00");
    pressOn(key('4'));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(code(), "004");
    // The alpha of 204 is 80 percent of 255. After 100 ms it is 0, which means no tint, so only
    // the alpha is checked then.
    EXPECT_EQ(key('4')->tint(), (plat::Color{255, 0, 0, 204}));
    advanceMs(100);
    EXPECT_EQ(key('4')->tint().a, 0);
}

TEST_F(TastiLettoBKeypad, TheFirstComparisonComesAtTheSixthPressAndAMatchAtTheSeventh) {
    struct Case {
        std::string presses;
        int solvedAt;  // 0 for never
    };
    // With "2550797" the fifth press gives "0025507", still seven characters. The sixth gives
    // "00255079", cut to "0255079", which differs, and the seventh leaves "2550797". A leading 1
    // only delays the match by one press.
    const std::vector<Case> cases = {
        {"2550797", 7},
        {"12550797", 8},
        {"255079", 0},  // six presses: "0255079" is compared and differs
        {"2550791", 0},
    };
    addSiblingScenes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        engine().game("objMap").map()->clear();
        enterKeypad();
        int solved = 0;
        for (size_t i = 0; i < c.presses.size() && !solved; ++i) {
            pressAndWait(key(c.presses[i]));
            if (i == 4) {
                EXPECT_EQ(code().size(), 7u);  // not compared, not cut
            }
            // Of the two starting zeros one has been cut by now, so the code is a zero and the
            // first six digits pressed.
            if (i == 5) {
                EXPECT_EQ(code(), ("0" + c.presses.substr(0, 6)));
            }
            // The solving sound has come within 200 ms of the press, so the wait of 250 has
            // covered it. The loop ends at the first solution and keeps its press number.
            if (count(467)) solved = int(i) + 1;
        }
        EXPECT_EQ(solved, c.solvedAt);
        // "seqletto" is written later than the sound, so it is read only after this further wait.
        advanceMs(200);
        EXPECT_EQ(eng::looseEq(objMap("seqletto"), 2), c.solvedAt != 0);
    }
}

TEST_F(TastiLettoBKeypad, TheSolvedKeypadStaysRedAndLeavesForSceneTwentyOne) {
    addSiblingScenes();
    enterKeypad();
    pressKeys("255079");
    pressOn(key('7'));
    advanceMs(200);
    EXPECT_EQ(count(467), 1);
    advanceMs(200);
    EXPECT_TRUE(eng::looseEq(objMap("seqletto"), 2));
    for (eng::Actor* k : actors(kKey)) {
        EXPECT_EQ(k->tint(), (plat::Color{255, 0, 0, 204}));
        EXPECT_FALSE(scriptAttr(k, "tastiLettoB", "abi").boolean());
    }
    // Times add up from the solving press: 200 + 200 + 480 = 880 ms without a switch, and at 920
    // ms it is under way.
    advanceMs(480);
    EXPECT_FALSE(engine().switcher().switching());
    advanceMs(40);
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 21);
    advanceMs(300);
    // A single press loses its red after 100 ms. The solved keypad must still be red during the
    // switch.
    EXPECT_EQ(key('1')->tint(), (plat::Color{255, 0, 0, 204}));
}

// ---------------------------------------------------------------- lever arms

class BracciaBArms : public PressSequenceFixture {
  protected:
    // "dx" is the arm's digit. The height is a parameter so that a test can start the arms above
    // their resting place at -84.
    void enterLab(double armY = 100) {
        enter(Json::array({named(with(kArm, 100, armY, "bracciaB", {{"dx", 1}}), "one"),
                           named(with(kArm, 200, armY, "bracciaB", {{"dx", 2}}), "two"),
                           named(plain(kPoster, 400, 100), "poster")}));
    }
    void pressDigits(const std::string& digits) {
        for (char d : digits) pressAndWait(placed(d == '1' ? "one" : "two"));
    }
};

TEST_F(BracciaBArms, ArmsShowTheirDigitAndStartLoweredOnceTheDialsAreSolved) {
    setKey("posterLAB", 1);
    enterLab();
    // Picture and digit run opposite ways: digit 1 shows "Animation 1", digit 2 shows "Animation
    // 0".
    EXPECT_EQ(placed("one")->animation(), "Animation 1");
    EXPECT_EQ(placed("two")->animation(), "Animation 0");
    EXPECT_EQ(placed("one")->y(), 100);
    // Set before the scene is entered again, since the arms take their height as it is built:
    // placed at 100, they stand at -84.
    setKey("rotlab", "0");
    enterLab();
    EXPECT_EQ(placed("one")->y(), -84);
    EXPECT_EQ(placed("two")->y(), -84);
}

TEST_F(BracciaBArms, PressesCountOnlyWhilePosterLabIsOne) {
    // Neither 0, 2 nor a missing key lets a press count, whereas the text "1" used further down
    // works like the number.
    for (const eng::Value& state : {eng::Value(0), eng::Value(2), eng::Value()}) {
        SCOPED_TRACE(state.text());
        engine().game("objMap").map()->clear();
        if (!state.isNull()) setKey("posterLAB", state);
        enterLab();
        pressAndWait(placed("one"));
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(codeOf(placed("one"), "bracciaB"), "");
    }
    setKey("posterLAB", "1");
    enterLab();
    pressOn(placed("two"));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{385});
    EXPECT_EQ(codeOf(placed("one"), "bracciaB"), "2");
    EXPECT_EQ(placed("two")->y(), 106);
}

TEST_F(BracciaBArms, TheSolutionSendsThePosterUpAndRemovesItFourSecondsLater) {
    setKey("posterLAB", 1);
    enterLab();
    // After six presses the code is "212112", no match. The seventh makes "2121122", and without
    // its first character that is "121122".
    pressDigits("2121122");
    EXPECT_EQ(count(467), 1);
    advanceMs(200);
    EXPECT_TRUE(eng::looseEq(objMap("posterLAB"), 0));
    EXPECT_FALSE(scriptAttr(placed("one"), "bracciaB", "abi").boolean());
    EXPECT_EQ(placed("poster")->velocityY(), -10);
    advanceMs(500);
    EXPECT_LT(placed("poster")->y(), 100);
    // Counted from the last press, with its wait of 250 ms, the poster is still there at about
    // 4350 ms and gone at about 4550.
    advanceMs(3400);
    ASSERT_TRUE(placed("poster"));
    advanceMs(200);
    EXPECT_FALSE(placed("poster"));
}

TEST_F(BracciaBArms, AMovingArmStopsItselfAtMinus84) {
    setKey("posterLAB", 1);
    enterLab(-300);
    // The test gives the speed by hand. Arm "two" gets none and stays at -300, which shows that
    // the limit stops a moving arm but does not pull a resting one to it.
    placed("one")->setVelocity(0, 10);
    advanceMs(1500);
    EXPECT_LT(placed("one")->y(), -84);
    advanceMs(1000);
    // The height must be exactly -84, so an arm that passes the limit within a frame has to be set
    // back onto it.
    EXPECT_EQ(placed("one")->y(), -84);
    EXPECT_EQ(placed("one")->velocityY(), 0);
    EXPECT_EQ(placed("two")->y(), -300);  // still
}

}  // namespace
