// The card draw on its own scene data at a new game: the five-second course from the father's
// press (turns, faces, the boy's two lines, the states of `cartegame`), which card is the
// boy's, presses and taps that count and those that do not, the fonts by language, and the
// rule line's narrator hiding an early row 15.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "closeups_kit.h"
#include "engine/text_assets.h"
#include "platform/frame_clock.h"

namespace {

using closeups_kit::PuzzleFixture;

// The tests press a card, step frame by frame to a chosen time after that press and compare the
// state, faces, sounds and text box there. The state falls as the draw goes on: 3 waits for a
// press, 2 runs from the press, 1 from 1000 ms, 0 from 4000 ms and -1 from 5000 ms. Times count
// from the frame index `pressCard` returns and have to be asked for in rising order. A test that
// draws more than once puts the state back to 3 and enters again.
constexpr int kCardScene = 100, kMusicRoom = 90;
const char* const kFaceDown = "Animation 0";
const char* const kFatherCard = "Animation 10";
const char* const kBoyCard = "Animation 15";

class CardGame : public PuzzleFixture {
  protected:
    // A fatal failure in the base `SetUp` only returns from that function, so it is tested again
    // before the scene is touched.
    void SetUp() override {
        PuzzleFixture::SetUp();
        if (HasFatalFailure()) return;
        setObjMap("tollard", -1);  // the deck has been handed over
        enter(kCardScene);
        // `enter` has already run one frame after the build, so the build belongs to the frame
        // before the current index.
        builtFrame_ = frameIndex() - 1;
    }

    eng::Actor* card(int n) { return actor("carte", n); }
    std::vector<std::string> faces() {
        std::vector<std::string> out;
        for (eng::Actor* a : actors("carte")) out.push_back(a->animation());
        return out;
    }
    eng::Value state() { return objMap("cartegame"); }
    eng::Value box(const std::string& name) { return scene()->getAttribute("QVedit", name); }
    // Either flag counts as shown. Hiding the box leaves `TEXT` as it was, so the text alone does
    // not tell whether the player sees it.
    bool boxShown() { return box("write").boolean() || box("go").boolean(); }
    // Row `row` of the English story file as the text box gets it.
    static std::string storyRow(long row) {
        std::ifstream in(std::string(SWINGMERE_SOURCE_ROOT) + "/assets/data/ENtestitollard.txt");
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Line ends are normalised before the row is cut, and only then is the row converted to
        // the form the box holds.
        return eng::toCodePointForm(eng::row(eng::normaliseLineEnds(all), row));
    }

    // Runs frames up to the last one before `from` + ms; the next frame reaches it.
    void runToJustBefore(std::int64_t from, double ms) {
        // Times are compared in whole microseconds, 150 ms being 150000 after the start frame. The
        // loop looks one frame ahead and stops when that frame would be at or past the due time;
        // if that holds already, no frame runs.
        const std::int64_t due = plat::frameTimeMicros(from) + std::llround(ms * 1000);
        while (plat::frameTimeMicros(frameIndex() + 1) < due) advanceFrames(1);
    }
    // Runs at least one frame, even when the time asked for has gone by.
    void runTo(std::int64_t from, double ms) {
        runToJustBefore(from, ms);
        advanceFrames(1);
    }
    std::int64_t pressCard(int n) {
        EXPECT_TRUE(pressActor("carte", n));
        return frameIndex();
    }
    int count(int sound) {
        int n = 0;
        for (int s : soundsPlayed()) n += s == sound;
        return n;
    }

    std::int64_t builtFrame_ = 0;
};

TEST_F(CardGame, TheDrawRunsItsCourseFromTheFathersPress) {
    ASSERT_EQ(actors("carte").size(), 6u);
    ASSERT_TRUE(state().looseEquals(3));
    const std::int64_t press = pressCard(3);
    EXPECT_TRUE(state().looseEquals(2));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{385});

    runTo(press, 150);
    // Half of the 300 ms is over, so the width is 1 - 150/300 = 0.5. The tolerance of 0.05 equals
    // 15 ms of narrowing, since the frame reached need not fall exactly on 150 ms.
    EXPECT_NEAR(card(3)->scaleX(), 0.5, 0.05) << "narrowing over 0.3 s";
    EXPECT_EQ(card(3)->scaleY(), 1);
    EXPECT_EQ(card(3)->animation(), kFaceDown);
    runToJustBefore(press, 300);
    EXPECT_EQ(card(3)->animation(), kFaceDown);
    advanceFrames(1);
    EXPECT_EQ(card(3)->animation(), kFatherCard);
    runTo(press, 600 + 1000.0 / 65);  // the widening starts in the frame the face shows
    EXPECT_EQ(card(3)->scaleX(), 1) << "full width again";

    runToJustBefore(press, 1000);
    EXPECT_TRUE(state().looseEquals(2));
    advanceFrames(1);
    EXPECT_TRUE(state().looseEquals(1));
    EXPECT_EQ(box("TEXT").text(), storyRow(15));
    EXPECT_EQ(box("startX").number(), 380);
    EXPECT_EQ(box("startY").number(), 32);
    EXPECT_EQ(box("spazioDISP").number(), 624);
    EXPECT_TRUE(box("BGD").boolean());
    EXPECT_EQ(box("FONT").number(), 457);
    EXPECT_TRUE(attrOf(card(3), "ActorEvents_963", "riga").looseEquals(15));

    runToJustBefore(press, 4000);
    EXPECT_TRUE(state().looseEquals(1));
    EXPECT_EQ(count(385), 1);
    advanceFrames(1);
    EXPECT_TRUE(state().looseEquals(0)) << "the boy's turn";
    EXPECT_EQ(count(385), 2);
    // The boy's turn repeats the father's narrowing, counted from 4000 ms: half width at 4150, the
    // face at 4300.
    runTo(press, 4150);
    EXPECT_NEAR(card(1)->scaleX(), 0.5, 0.05);
    runTo(press, 4300);
    EXPECT_EQ(card(1)->animation(), kBoyCard);

    runToJustBefore(press, 5000);
    EXPECT_TRUE(state().looseEquals(0));
    EXPECT_EQ(box("TEXT").text(), storyRow(15));
    advanceFrames(1);
    EXPECT_TRUE(state().looseEquals(-1)) << "the boy has lost";
    EXPECT_EQ(box("TEXT").text(), storyRow(16));
    EXPECT_EQ(card(1)->scaleX(), 1);
    EXPECT_EQ(faces(), (std::vector<std::string>{kBoyCard, kFaceDown, kFatherCard, kFaceDown,
                                                 kFaceDown, kFaceDown}));
    advanceMs(3000);
    EXPECT_TRUE(boxShown()) << "row 16 stays until the scene ends";
    EXPECT_TRUE(objMap("tollard").looseEquals(-1)) << "nothing is written before the tap";
}

TEST_F(CardGame, TheBoysCardIsTheFirstOtherCardInTheScenesOrder) {
    // Index 0 is a filler because cards count from 1. Pressing card 1 gives the boy card 2; any
    // other press gives him card 1.
    const int boys[] = {0, 2, 1, 1, 1, 1, 1};  // by the pressed card, from the left
    for (int pressed = 1; pressed <= 6; ++pressed) {
        SCOPED_TRACE("pressed card " + std::to_string(pressed));
        // The round before left the state at 0, where no press starts a draw.
        setObjMap("cartegame", 3);
        enter(kCardScene);
        pressCard(pressed);
        advanceMs(4300);
        for (int n = 1; n <= 6; ++n) {
            const char* face = n == pressed         ? kFatherCard
                               : n == boys[pressed] ? kBoyCard
                                                    : kFaceDown;
            EXPECT_EQ(card(n)->animation(), face) << "card " << n;
        }
    }
}

TEST_F(CardGame, OnlyTheFirstPressCounts) {
    const std::int64_t press = pressCard(2);
    // One time in each state after the press: 2 at 100 ms, 1 at 1500, 0 at 4500 and -1 at 5500.
    // Card 2 is already turned and card 5 still face down, so neither kind may start another turn.
    for (double at : {100.0, 1500.0, 4500.0, 5500.0}) {
        runTo(press, at);
        for (int n : {2, 5}) pressCard(n);
    }
    EXPECT_EQ(count(385), 2) << "one turn each";
    EXPECT_EQ(faces(), (std::vector<std::string>{kBoyCard, kFatherCard, kFaceDown, kFaceDown,
                                                 kFaceDown, kFaceDown}));
}

TEST_F(CardGame, TapsCountOnlyOnceTheBoyHasLostAndThenAnywhere) {
    const std::int64_t press = pressCard(4);
    for (double at : {1200.0, 4200.0}) {
        runTo(press, at);
        click(400, 100);
        EXPECT_FALSE(requested()) << "a tap at " << at << " ms";
    }
    // The press is handled before the state turns to -1 in that same frame, so it still meets 0
    // and is lost. By the time `click` returns, the state has moved on.
    runToJustBefore(press, 5000);
    click(400, 100);  // pressed in the frame that reaches 5000 ms, before the boy's line
    EXPECT_FALSE(requested());
    EXPECT_TRUE(state().looseEquals(-1));

    click(48, 25);  // on the options button
    EXPECT_TRUE(objMap("tollard").looseEquals(-2));
    expectSwitchTo(kMusicRoom);
    advanceMs(500);
    EXPECT_EQ(sceneName(), "salaMusica");
    int starts = 0;
    for (const std::string& t : traces()) starts += t == "scene start: 90 salaMusica";
    EXPECT_EQ(starts, 1) << "six cards asked, one switch";
}

TEST_F(CardGame, TheStateDecidesWhatPressesTapsAndTheBoysTurnDo) {
    struct Case {
        double state;
        double atStart;  // after the scene's start
        bool pressStarts, tapLeaves;
    };
    // Only a saved 2 is rewritten by the scene's start, to 3. The case of -3 shows that a tap
    // needs exactly -1, not just any negative state.
    const std::vector<Case> cases = {
        {3, 3, true, false},    {2, 3, true, false},  // a draw saved under way starts afresh
        {1, 1, false, false},   {0, 0, false, false},
        {-3, -3, false, false}, {-1, -1, false, true},  // last: it asks for a switch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cartegame " + std::to_string(c.state));
        setObjMap("cartegame", c.state);
        enter(kCardScene);
        EXPECT_TRUE(state().looseEquals(c.atStart));
        // Runs the boy's turn directly, without waiting for its time. At state 1 it may act, so
        // the checks below leave that case out; in the others it must change nothing and stay
        // silent.
        card(6)->script("ActorEvents_963")->runEvent("carta");
        if (c.atStart != 1) {
            EXPECT_TRUE(state().looseEquals(c.atStart)) << "the boy's turn needs 1";
            EXPECT_TRUE(soundsPlayed().empty());
        }
        pressCard(6);
        EXPECT_EQ(state().looseEquals(2), c.pressStarts);
        EXPECT_EQ(requested().has_value(), c.tapLeaves) << "the press is a tap too";
    }
}

TEST_F(CardGame, TheFontFollowsTheLanguageAndAMissingRowIsEmpty) {
    struct Case {
        const char* language;
        int font;
        bool hasText;
    };
    const std::vector<Case> cases = {
        {"EN", 457, true}, {"IT", 457, true}, {"RU", 505, true}, {"KO", 502, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the scene is built. KO has a font of its own but no text for
        // the row, so the two are checked apart.
        engine().game("LENGUAGE") = c.language;
        setObjMap("cartegame", 3);
        enter(kCardScene);
        pressCard(1);
        advanceMs(1000);
        EXPECT_EQ(box("FONT").number(), c.font);
        EXPECT_TRUE(attrOf(card(1), "ActorEvents_963", "FONT").looseEquals(c.font));
        EXPECT_EQ(box("TEXT").text().empty(), !c.hasText);
        EXPECT_TRUE(state().looseEquals(1)) << "the draw goes on without text";
    }
}

// The narrator hides whatever is shown 3500 ms into the scene, row 15 of an early press too.
TEST_F(CardGame, TheNarratorsStopHidesRow15AfterAnEarlyPress) {
    struct Case {
        double pressAt;  // from the scene's build
        bool shownAfterStop;
    };
    // Row 15 goes up 1000 ms after the press. Pressed at 500 ms, it shows from 1500 and is hidden
    // at 3500; pressed at 2600, it comes at 3600, after the stop, and stays.
    for (const Case& c : {Case{500, false}, Case{2600, true}}) {
        SCOPED_TRACE("pressed at " + std::to_string(c.pressAt) + " ms");
        setObjMap("cartegame", 3);
        enter(kCardScene);
        // This round built the scene anew, so the value from `SetUp` would measure from the wrong
        // build.
        builtFrame_ = frameIndex() - 1;
        runTo(builtFrame_, c.pressAt);
        const std::int64_t press = pressCard(5);
        runTo(press, 1000);
        EXPECT_EQ(box("TEXT").text(), storyRow(15));
        runTo(builtFrame_, 3600);
        EXPECT_EQ(box("TEXT").text(), storyRow(15));
        EXPECT_EQ(boxShown(), c.shownAfterStop);
    }
}

}  // namespace
