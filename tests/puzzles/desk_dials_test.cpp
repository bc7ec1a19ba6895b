// The office desk's dials (puzzleScrivania) on their own scene data at a new game: the turn of
// one dial, the code list that dial 1 keeps, the solution and its way back to the office, the
// presses that do not count, a visit that starts over, and a close-up without the bar.
#include <gtest/gtest.h>

#include <cmath>

#include "closeups_kit.h"

namespace {

using closeups_kit::PuzzleFixture;

// The tests press dials and compare their angles, the list `codeL` held by dial 1, and the key
// `puzScrivania`, which is 2 while the desk can be played and 1 once it is solved. A plain press
// adds 45 degrees and writes the new angle, as text, at the dial's own number in that list. When
// the joined list matches the solution, the dials lock at once and the switch to the office
// follows 300 ms later.
constexpr int kDials = 86, kOffice = 85;
// Presses from 135 degrees to each dial's target: 225, 90, 0 over 45, 270, 180.
constexpr int kPressesToTarget[6] = {2, 7, 5, 6, 3, 1};

class DeskDials : public PuzzleFixture {
  protected:
    // Finds the dial by its `num` attribute, not by its place among the actors. Without a match it
    // is null, which `clickOn` reports as a failure.
    eng::Actor* dial(int num) {
        return actorWith("rotelle", "rotanteSCRIV", "num", eng::Value(num));
    }
    double angleOf(int num) {
        eng::Actor* d = dial(num);
        // NaN equals nothing, so a missing dial fails a comparison instead of passing for an
        // angle.
        return d ? eng::roundHalfUp(d->angle()) : std::nan("");
    }
    void turn(int num, int presses) {
        for (int i = 0; i < presses; ++i) clickOn(dial(num));
    }
    // The texts of dial 1's code list.
    std::vector<std::string> codeList() {
        std::vector<std::string> out;
        if (eng::ListPtr l = attrOf(dial(1), "rotanteSCRIV", "codeL").list())
            for (const eng::Value& v : *l) out.push_back(v.text());
        return out;
    }
    // Leaves the code one press of dial 6 short of the solution. Dial 2, for one, goes to 135 + 7
    // x 45 = 450, which is 90 after the wrap.
    void turnAllButDial6() {
        for (int num = 1; num <= 5; ++num) turn(num, kPressesToTarget[num - 1]);
    }
};

TEST_F(DeskDials, EveryDialStartsAt135WithAnEmptyCode) {
    enter(kDials);
    for (int num = 1; num <= 6; ++num) EXPECT_EQ(angleOf(num), 135) << "dial " << num;
    // Seven entries serve six dials: they are numbered from 1, so index 0 keeps its "a" and
    // becomes the first letter of the joined code.
    EXPECT_EQ(codeList(), std::vector<std::string>(7, "a"));
}

TEST_F(DeskDials, APressTurns45DegreesAndWrapsAt360) {
    enter(kDials);
    const double expected[] = {180, 225, 270, 315, 0, 45, 90, 135};
    for (double angle : expected) {
        forgetSounds();
        turn(2, 1);
        EXPECT_EQ(angleOf(2), angle);
        EXPECT_EQ(eng::Value(dial(2)->angle()).text(), eng::numberText(angle))
            << "set back to 0, never 360";
        EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
        EXPECT_EQ(codeList()[2], eng::numberText(angle)) << "the last angle is recorded";
    }
    EXPECT_EQ(codeList()[1], "a") << "an unpressed dial keeps its \"a\"";
}

TEST_F(DeskDials, TheTargetAnglesOpenTheDeskUseTheNoteAndGoBack) {
    hold({"chiave", "fogliettoCucina"});
    enter(kDials);
    turnAllButDial6();
    EXPECT_TRUE(objMap("puzScrivania").looseEquals(2)) << "dial 6 still at 135";
    EXPECT_EQ(codeList(), (std::vector<std::string>{"a", "225", "90", "0", "45", "270", "a"}));

    forgetSounds();
    turn(6, 1);
    // A click is a press and a release, so the press lies one frame before the current index, and
    // the 300 ms count from there.
    const std::int64_t solvedIn = frameIndex() - 1;
    // The list joined from index 0: a, 225, 90, 0, 45, 270, 180.
    EXPECT_EQ(attrOf(dial(1), "rotanteSCRIV", "code").text(), "a22590045270180");
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 467, 184}))
        << "click, success, the bar rebuilt";
    EXPECT_TRUE(objMap("puzScrivania").isNumber());
    EXPECT_EQ(objMap("puzScrivania").number(), 1);
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
    EXPECT_EQ(selez(), "z");
    for (int num = 1; num <= 6; ++num)
        EXPECT_FALSE(attrOf(dial(num), "rotanteSCRIV", "abi").boolean()) << num;

    expectSwitchAfter(solvedIn, 300, kOffice);
    advanceMs(450);
    EXPECT_EQ(sceneName(), "ufficioG");
}

TEST_F(DeskDials, PressesAfterTheSolutionChangeNothing) {
    enter(kDials);
    turnAllButDial6();
    turn(6, 1);
    forgetSounds();
    turn(3, 1);
    EXPECT_EQ(angleOf(3), 0);
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(DeskDials, APressWithAnItemSelectedClicksAndRecordsTheStandingAngle) {
    hold({"chiave"});
    enter(kDials);
    select("chiaveSEL");
    turn(4, 1);
    EXPECT_EQ(angleOf(4), 135);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(codeList()[4], "135") << "recorded all the same";
    EXPECT_EQ(selez(), "chiaveSEL");
}

TEST_F(DeskDials, OnlyThePlayableKeyLetsTheDialsTurn) {
    struct Case {
        eng::Value key;
        bool turns;
    };
    // The key is compared loosely, so the text "2" plays like the number. With the other values
    // the dial neither turns nor clicks.
    for (const Case& c : {Case{2, true}, Case{"2", true}, Case{1, false}, Case{0, false},
                          Case{"x", false}, Case{eng::Value(), false}}) {
        SCOPED_TRACE("puzScrivania " + c.key.text());
        setObjMap("puzScrivania", c.key);
        enter(kDials);
        turn(1, 1);
        EXPECT_EQ(angleOf(1), c.turns ? 180 : 135);
        EXPECT_EQ(soundsPlayed(), c.turns ? std::vector<int>{380} : std::vector<int>{});
    }
}

TEST_F(DeskDials, AVisitStartsOverAtEveryEntry) {
    hold({"fogliettoCucina"});
    enter(kDials);
    turnAllButDial6();
    enter(kOffice);
    enter(kDials);
    for (int num = 1; num <= 6; ++num) EXPECT_EQ(angleOf(num), 135) << num;
    EXPECT_EQ(codeList(), std::vector<std::string>(7, "a"));
    // This press would complete the code if the five dials turned on the first visit still
    // counted.
    turn(6, 1);
    EXPECT_TRUE(objMap("puzScrivania").looseEquals(2)) << "the earlier visit's turns are gone";
    EXPECT_EQ(held(), std::vector<std::string>{"fogliettoCucina"});
}

TEST_F(DeskDials, WithoutTheBarTheNoteStays) {
    // The close-up without its scene behaviours, and a seventh dial numbered past the list.
    addSceneCopy(kDials, 2086, "dialsWithoutBar", [](nlohmann::json& d) {
        // Emptying the scene's behaviours takes the item bar away, while the dials keep theirs
        // because those belong to the actors.
        d["behaviours"] = nlohmann::json::array();
        d["actors"].push_back(
            {{"type", 895},
             {"x", 20},
             {"y", 300},
             {"behaviours", {{{"name", "rotanteSCRIV"}, {"values", {{"num", 9}}}}}}});
    });
    hold({"fogliettoCucina"});
    enter(2086);
    clickOn(dial(9));  // the extra dial
    // Dial 9 writes at index 9 of a list with 7 entries, so it grows to 10, and the gap reads
    // "null" as index 8 shows.
    EXPECT_EQ(codeList().size(), 10u) << "a write past the end extends the list";
    EXPECT_EQ(codeList()[8], "null");
    EXPECT_EQ(codeList()[9], "180");

    turnAllButDial6();
    turn(6, 1);
    EXPECT_TRUE(objMap("puzScrivania").looseEquals(2))
        << "the extra entries keep the code from matching";

    // Without the extra dial's entries the same turns solve, and the note stays held.
    setObjMap("puzScrivania", 2);
    // This copy drops only the scene's behaviours, so what differs below from the normal solve
    // comes from the missing bar alone.
    addSceneCopy(kDials, 2087, "dialsBareCloseUp",
                 [](nlohmann::json& d) { d["behaviours"] = nlohmann::json::array(); });
    enter(2087);
    turnAllButDial6();
    forgetSounds();
    turn(6, 1);
    EXPECT_EQ(objMap("puzScrivania").number(), 1);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 467})) << "no bar to rebuild";
    EXPECT_EQ(held(), std::vector<std::string>{"fogliettoCucina"});
}

}  // namespace
