// The narrated intro: the founder's picture of scene 105 tells row 2 on a tap and leaves on the
// next; the invisible narrator of the three room copies tells rows 3, 4 and 5 and leaves on the
// first tap after them, and in the card scene shows the rule for 3 s. Also the selection they
// leave on the way, which lets the copies' objects answer between 100 ms and the row.
#include <gtest/gtest.h>

#include "plot_kit.h"

namespace {

constexpr const char* kFounder = "ActorEvents_1012";
constexpr const char* kNarrator = "ActorEvents_1014";

class Intro : public plot_kit::PlotFixture {
  protected:
    eng::Actor* founder() const { return actor("fondatoreIntro"); }
    eng::Actor* narrator() const { return actor("introEDITtollard"); }
    void expectBox(double x, double y, double width, int font) {
        EXPECT_EQ(box("startX").number(), x);
        EXPECT_EQ(box("startY").number(), y);
        EXPECT_EQ(box("spazioDISP").number(), width);
        EXPECT_TRUE(box("BGD").boolean());
        EXPECT_EQ(box("FONT").number(), font);
    }
};

TEST_F(Intro, FounderFadesInFromHalfASecondAndTellsTheHouseOnTheFirstTap) {
    enter("introcasa");
    ASSERT_NE(founder(), nullptr);
    EXPECT_EQ(founder()->opacity(), 0);
    EXPECT_EQ(founder()->getAttribute(kFounder, "riga").number(), 2);
    advanceMs(400);
    tapStage();
    EXPECT_FALSE(boxShown()) << "taps before 500 ms do nothing";
    EXPECT_EQ(founder()->getAttribute(kFounder, "step").number(), 0);
    runUntilSceneMs(490);
    EXPECT_EQ(founder()->opacity(), 0);
    runUntilSceneMs(1500);
    EXPECT_NEAR(founder()->opacity(), 0.5, 0.01) << "linear over 2 s";
    // Shown while the picture is still fading in.
    pressStage();
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(shownText(), storyRow(2));
    expectBox(256, 32, 384, 629);
    EXPECT_EQ(founder()->getAttribute(kFounder, "FONT").number(), 629);
    EXPECT_EQ(box("op").number(), 6) << "faded in from 0";
    EXPECT_EQ(selez(), "TEXT");
    EXPECT_EQ(switchTarget(), 0) << "the tap that shows the row does not also leave";
    advanceMs(2000);
    EXPECT_EQ(founder()->opacity(), 1);
    EXPECT_EQ(sceneId(), 105) << "the row stays until the next tap";
}

TEST_F(Intro, FounderHidesTheRowOnTheSecondTapAndLeaves200MsLater) {
    enter("introcasa", {}, {}, {{"transiction", eng::Value(0.5)}});
    advanceMs(600);
    tapStage();
    ASSERT_TRUE(boxShown());
    advanceMs(300);
    tapStage();
    EXPECT_FALSE(boxShown()) << "hidden at once";
    advanceMs(80);
    EXPECT_EQ(switchTarget(), 0);
    // A further tap hides again and asks again; the first request wins.
    tapStage();
    advanceMs(100);
    EXPECT_EQ(selez(), "z") << "100 ms after the stop";
    EXPECT_EQ(switchTarget(), 107);
    EXPECT_DOUBLE_EQ(engine().switcher().state().outSec, 0.5);
    EXPECT_DOUBLE_EQ(engine().switcher().state().inSec, 0.5);
    ASSERT_TRUE(runUntilScene(107, 1000));
    EXPECT_EQ(selez(), "z") << "107 starts with nothing selected";
}

TEST_F(Intro, RowsAndFontsByLanguage) {
    struct Case {
        const char* lang;
        int narration;
        int dialogue;
    };
    const std::vector<Case> cases = {
        {"EN", 629, 457}, {"FR", 629, 457}, {"RU", 630, 505}, {"KO", 628, 502}, {"DE", 629, 457},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        useLanguage(c.lang);
        enter("introcasa");
        advanceMs(600);
        tapStage();
        EXPECT_EQ(box("FONT").number(), c.narration);
        EXPECT_EQ(shownText(), storyRow(2, c.lang));
        // A language without a story file shows an empty row; the tap leaves all the same.
        if (storyRow(2, c.lang).empty()) {
            EXPECT_TRUE(boxShown());
            tapStage();
            advanceMs(200);
            EXPECT_EQ(switchTarget(), 107);
        }
        enter("carteSCENE");
        advanceMs(500);
        EXPECT_EQ(box("FONT").number(), c.dialogue);
        EXPECT_EQ(shownText(), storyRow(14, c.lang));
    }
    // Russian rows begin without a blank; the text box keeps their first word.
    EXPECT_NE(storyRow(2, "RU").front(), ' ');
    EXPECT_EQ(storyRow(2, "EN").front(), ' ');
}

TEST_F(Intro, EachRoomCopyTellsItsRowAt500MsAndLeavesOnTheFirstTapAfterIt) {
    struct Case {
        const char* scene;
        long row;
        int next;
    };
    const std::vector<Case> cases = {
        {"stanzaOmicidioINTRO", 3, 106},
        {"cucinaINTRO", 4, 108},
        {"salaMusicaINTRO", 5, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene, {}, {}, {{"transiction", eng::Value(0.7)}});
        ASSERT_NE(narrator(), nullptr);
        EXPECT_EQ(narrator()->opacity(), 0) << "never seen";
        advanceMs(450);
        tapStage();
        EXPECT_FALSE(boxShown());
        EXPECT_EQ(switchTarget(), 0) << "taps before 500 ms are ignored";
        EXPECT_EQ(narrator()->getAttribute(kNarrator, "riga").number(), 0);
        runUntilSceneMs(500);
        EXPECT_EQ(shownText(), storyRow(c.row));
        expectBox(256, 32, 384, 629);
        EXPECT_EQ(box("op").number(), 6);
        // It leaves although the row has only begun to fade in; the row is not hidden.
        pressStage();
        EXPECT_EQ(switchTarget(), c.next);
        EXPECT_DOUBLE_EQ(engine().switcher().state().outSec, 0.7);
        EXPECT_DOUBLE_EQ(engine().switcher().state().inSec, 0.7);
        EXPECT_TRUE(boxShown());
        tapStage();
        EXPECT_EQ(narrator()->getAttribute(kNarrator, "riga").number(), double(c.row + 2))
            << "further taps only count";
        ASSERT_TRUE(runUntilScene(c.next, 1500));
        EXPECT_EQ(attr("SELEZ").text(), c.next == 102 ? "z" : "TEXT")
            << "the row was never hidden; the first room's bar clears it";
    }
}

// The row of a copy is never hidden, so the next copy starts under "TEXT": its narrator's stop
// at creation returns it to "z" 100 ms in, and the row's layout sets "TEXT" again at 500 ms.
TEST_F(Intro, SelectionThroughACopy) {
    enter("cucinaINTRO", {{"portastanzaTollard", eng::Value("c")}}, {},
          {{"SELEZ", eng::Value("TEXT")}});
    runUntilSceneMs(90);  // frame 6, at 92 ms
    EXPECT_EQ(selez(), "TEXT");
    runUntilSceneMs(100);
    EXPECT_EQ(selez(), "z");
    // In between, the copy's objects answer as in the room: the closed door is locked.
    pressActor("porta");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{381});
    runUntilSceneMs(490);
    EXPECT_EQ(selez(), "z");
    runUntilSceneMs(500);
    EXPECT_EQ(selez(), "TEXT");
    EXPECT_EQ(shownText(), storyRow(4));
}

// At a new game's values the music-room copy's medallion leaves the intro for the fireplace
// while nothing is selected; once the row has set "TEXT" the same press is only the
// narrator's tap, which leads to the first room.
TEST_F(Intro, TheMusicRoomCopysMedallionAnswersBeforeTheRow) {
    for (double at : {300.0, 600.0}) {
        SCOPED_TRACE(at);
        enter("salaMusicaINTRO", {{"medagliaCamino", eng::Value(3)}}, {},
              {{"SELEZ", eng::Value("TEXT")}});
        runUntilSceneMs(at);
        ASSERT_TRUE(pressActor("medagliaCamino"));
        advanceMs(100);
        EXPECT_EQ(switchTarget(), at < 500 ? 92 : 102);
    }
}

TEST_F(Intro, CardSceneShowsTheRuleForThreeSeconds) {
    enter("carteSCENE", {{"cartegame", eng::Value(3)}, {"tollard", eng::Value(-1)}});
    advanceMs(100);
    EXPECT_EQ(selez(), "z");
    EXPECT_FALSE(boxShown());
    advanceMs(400);
    EXPECT_EQ(shownText(), storyRow(14));
    expectBox(356, 32, 384, 457);
    EXPECT_EQ(selez(), "TEXT");
    tapStage();
    EXPECT_EQ(switchTarget(), 0) << "a tap does nothing here";
    EXPECT_EQ(narrator()->getAttribute(kNarrator, "riga").number(), 14);
    // Another line replaces the rule; the stop 3 s after the rule hides it all the same.
    advanceMs(1000);
    scene()->setAttribute("QVedit", "TEXT", " another line");
    scene()->sendEvent("QVedit", "vai");
    advanceMs(1900);
    EXPECT_TRUE(boxShown());
    advanceMs(100);
    EXPECT_FALSE(boxShown());
    advanceMs(100);
    EXPECT_EQ(selez(), "z");
}

}  // namespace
