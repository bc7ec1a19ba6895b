// The ending in the music room: the outburst timed from the room's start, the first tap's last
// line, the shot tap that saves -5 and fires three bullets at the father, the bullets' bursts,
// the growing mirror of `fin`, and a continue that plays it all again, also from a save made
// during the ending.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "plot_kit.h"

namespace {

// The script on the boy that holds sparaABI, the flag that allows a volley.
constexpr const char* kBoy = "tollardB";

// The ending's progress is the pair of keys tollard and cartegame: -2/-1 on entry, -3/-1 at 20 ms,
// -3/-3 at 2520 ms when taps begin to count, -4/-3 after the first tap. The shot tap writes -5/-3
// to the save only. Most tests check this pair in the running game, in the save, or after coming
// back from it.
class Ending : public plot_kit::PlotFixture {
  protected:
    void enterEnding(double key = -2, double cards = -1) {
        enter("salaMusica", {{"tollard", eng::Value(key)},
                             {"cartegame", eng::Value(cards)},
                             {"mazzoCarte", eng::Value(0)},
                             {"load", eng::Value(1)}});
    }
    // Looks the actor up again on each call, so after a change of room the tests get the current
    // scene's actor and not a stale pointer.
    eng::Actor* boy() const { return actor("tollard"); }
    eng::Actor* father() const { return actor("padre"); }
    double cards() const { return key("cartegame").number(); }
    // The save slot as written.
    nlohmann::json saved() const {
        // Reads the file anew each time, because after the shot tap the saved key and the running
        // key differ on purpose. Without a file the result is a null value, and comparisons with
        // it fail instead of throwing.
        std::ifstream in(dataDir() + "/mySave.json");
        nlohmann::json j;
        if (in) in >> j;
        return j;
    }
    // Counts over the whole list of sounds, so a caller interested in a single frame has to
    // subtract an earlier count.
    long soundCount(int id) const {
        long n = 0;
        for (int s : soundsPlayed()) n += s == id;
        return n;
    }
    // Runs the start and the first tap: the key is -4 and the next tap fires.
    void upToTheLastLine() {
        enterEnding();
        // Must lie past 2520 ms: until cartegame is -3 the tap would change nothing and the key
        // would stay at -3.
        runUntilSceneMs(2600);
        pressStage();
        ASSERT_EQ(key("tollard").number(), -4);
    }
};

TEST_F(Ending, TheStartIsTimedFromTheRoomsStart) {
    enterEnding();
    ASSERT_NE(father(), nullptr);
    EXPECT_EQ(father()->opacity(), 0) << "hidden at the start";
    EXPECT_EQ(boy()->opacity(), 1) << "the deck was taken";
    EXPECT_EQ(actors("BACK").size(), 1u);
    // The pattern for an exact time: run to the frame before it, check the old state, then step
    // one frame and check the new one.
    runJustBeforeSceneMs(20);
    EXPECT_EQ(key("tollard").number(), -2);
    advanceFrames(1);
    EXPECT_EQ(key("tollard").number(), -3);
    EXPECT_EQ(father()->opacity(), 1);
    EXPECT_TRUE(actors("BACK").empty()) << "the room's back button is gone";
    // The room's autosave holds the pair the ending started from.
    runUntilSceneMs(100);
    EXPECT_EQ(saved()["objMap"]["tollard"], -3);
    EXPECT_EQ(saved()["objMap"]["cartegame"], -1);
    runJustBeforeSceneMs(520);
    EXPECT_FALSE(boxShown());
    advanceFrames(1);
    EXPECT_EQ(shownText(), storyRow(17));
    EXPECT_EQ(box("startX").number(), 416);
    EXPECT_EQ(box("FONT").number(), 457);
    runJustBeforeSceneMs(2520);
    EXPECT_EQ(cards(), -1);
    advanceFrames(1);
    EXPECT_EQ(cards(), -3);
    // Only cartegame changes at 2520 ms; tollard waits for a tap.
    EXPECT_EQ(key("tollard").number(), -3);
}

TEST_F(Ending, TapsBeforeTheOutburstIsDoneChangeNothing) {
    enterEnding();
    // One tap before the key step at 20 ms, one before the line at 520 ms, and two while the line
    // is up but taps do not count yet.
    for (double ms : {10.0, 300.0, 1000.0, 2400.0}) {
        runUntilSceneMs(ms);
        pressStage();
        release(420, 40);
    }
    runJustBeforeSceneMs(2520);
    pressStage();  // delivered before the frame's tasks
    EXPECT_EQ(key("tollard").number(), -3);
    EXPECT_EQ(shownText(), storyRow(17));
    // The same frame took the tap while cartegame was still -1, ignored it, and then set -3. So
    // the very next press is the first that counts.
    EXPECT_EQ(cards(), -3);
    pressStage();
    EXPECT_EQ(key("tollard").number(), -4);
    EXPECT_EQ(shownText(), storyRow(22));
    EXPECT_EQ(soundCount(385), 0);
}

TEST_F(Ending, TheShotTapSavesMinusFiveAndShowsTheLastLineAgain) {
    upToTheLastLine();
    advanceMs(1000);
    pressStage();
    // The flag goes down with the shot tap, which is why later taps only repeat the line. A new
    // start of the ending sets it again.
    EXPECT_FALSE(boy()->getAttribute(kBoy, "sparaABI").boolean());
    EXPECT_EQ(saved()["objMap"]["tollard"], -5);
    EXPECT_EQ(saved()["objMap"]["cartegame"], -3);
    EXPECT_EQ(saved()["LOCtollard"], "salaMusica");
    EXPECT_EQ(key("tollard").number(), -4) << "the running game goes back at once";
    EXPECT_EQ(shownText(), storyRow(22));
    EXPECT_EQ(box("op").number(), 6) << "the box fades in anew";
    // The later times in this test count from the shot tap, not from the room's start.
    const double s = nowMs();
    runJustBefore(s + 100);
    EXPECT_TRUE(boxShown());
    runUntil(s + 100);
    EXPECT_FALSE(boxShown());
    // Every later tap shows the line again, and it stays; no second volley.
    runUntil(s + 1200);
    pressStage();
    EXPECT_EQ(shownText(), storyRow(22));
    EXPECT_EQ(saved()["objMap"]["tollard"], -5);
    // Close to the end of the scene, whose switch comes at s + 2950. The line shown at s + 1200 is
    // not hidden after 100 ms as the first one was.
    runUntil(s + 2900);
    EXPECT_EQ(shownText(), storyRow(22));
    // A second volley from the tap at s + 1200 would have added an overlay at s + 1800 and raised
    // the shot count above 3.
    EXPECT_EQ(actors("shotOverlay").size(), 1u);
    EXPECT_EQ(soundCount(385), 3);
}

TEST_F(Ending, ThreeShotsThrowTheFatherDownAndADarkRedFadeLeadsToFin) {
    upToTheLastLine();
    pressStage();
    const double s = nowMs();
    runJustBefore(s + 600);
    EXPECT_TRUE(actors("shotOverlay").empty());
    EXPECT_EQ(soundCount(385), 0);
    advanceFrames(1);
    ASSERT_EQ(actors("shotOverlay").size(), 1u);
    eng::Actor* overlay = actor("shotOverlay");
    EXPECT_EQ(overlay->x(), 0);
    EXPECT_EQ(overlay->y(), 0);
    EXPECT_LT(overlay->opacity(), 0.05) << "it fades in from 0";
    // The first shot is heard with the overlay, 50 ms before its bullet exists.
    EXPECT_EQ(soundCount(385), 1);
    EXPECT_EQ(boy()->animation(), "Animation 1");
    EXPECT_TRUE(actors("bullet").empty());
    // The bullets: the first 50 ms after the overlay, then two more 150 ms apart, with a shot.
    struct Shot {
        double at;
        size_t bullets;
        long sounds;
    };
    // Bullets at 600 + 50 = 650, then 800 and 950. The first brings no sound of its own, so the
    // count is still 1 at 650 and grows with the other two.
    for (const Shot& shot : {Shot{650, 1, 1}, Shot{800, 2, 2}, Shot{950, 3, 3}}) {
        SCOPED_TRACE(shot.at);
        runJustBefore(s + shot.at);
        // A bullet that has burst is gone but left four fragments, so fragments divided by 4
        // restore it to the count: one flying and four fragments make 1 + 4 / 4 = 2.
        const size_t before = actors("bullet").size() + actors("bulletShard").size() / 4;
        EXPECT_EQ(before, shot.bullets - 1);
        advanceFrames(1);
        eng::Actor* newest = actors("bullet").back();
        // A frame moves an actor by its velocity times 10 / 65, so with a velocityX of -65 the
        // bullet would stand 10 px left of the gun point.
        EXPECT_NEAR(newest->x(), boy()->x() + 79 + newest->velocityX() * 10 / 65.0, 0.01)
            << "created at the gun, then one step of flight";
        EXPECT_NEAR(newest->y(), boy()->y() + 145 + newest->velocityY() * 10 / 65.0, 0.01);
        EXPECT_EQ(newest->layerName(), "characters") << "moved to layer 2";
        EXPECT_LT(newest->velocityX(), 0) << "to the left";
        EXPECT_LT(newest->velocityY(), 0) << "and slightly up";
        // y grows downwards, so 195 degrees is left and slightly up. atan2 answers between -180
        // and 180, where that direction reads as 195 - 360 = -165.
        EXPECT_NEAR(std::atan2(newest->velocityY(), newest->velocityX()) * 180 / M_PI, 195 - 360,
                    0.5);
        EXPECT_EQ(soundCount(385), shot.sounds);
    }
    // The overlay came at s + 600, and 600 + 700 = 1300.
    runUntil(s + 1300);
    EXPECT_NEAR(overlay->opacity(), 1, 1e-9) << "full over 0.7 s";
    // The father is thrown down 500 ms after the third shot.
    const double y0 = father()->y(), angle0 = father()->angle();
    // The third shot fell at s + 950, so the throw is due at s + 1450 and the frame before it must
    // still show him in place.
    runJustBefore(s + 1450);
    EXPECT_EQ(father()->y(), y0);
    runUntil(s + 2400);
    EXPECT_GT(father()->y(), y0 + 20) << "thrown down";
    EXPECT_LT(father()->angle(), angle0 - 60) << "and turning";
    runJustBefore(s + 2950);
    // 0 stands for no switch asked for; the next frame asks for scene 109.
    EXPECT_EQ(switchTarget(), 0);
    advanceFrames(1);
    ASSERT_EQ(switchTarget(), 109);
    const eng::SwitchUnderWay& sw = engine().switcher().state();
    EXPECT_DOUBLE_EQ(sw.outSec, 0.4);
    EXPECT_DOUBLE_EQ(sw.inSec, 0.4);
    // The fade out and the fade in have different reds.
    EXPECT_EQ(sw.outColor, (plat::Color{0x99, 0, 0, 255}));
    EXPECT_EQ(sw.inColor, (plat::Color{0x66, 0, 0, 255}));
    EXPECT_TRUE(runUntilScene(109, 1000));
}

TEST_F(Ending, EachBulletBurstsIntoFourFragmentsLeftOfX230) {
    upToTheLastLine();
    pressStage();
    const double s = nowMs();
    // Just before the first bullet at s + 650, so the loop sees each of the three from its first
    // frame.
    runUntil(s + 640);
    long shardsSeen = 0;
    // Ends before the switch at s + 2950 takes the scene away.
    while (nowMs() < s + 2900) {
        // A bullet that has flown past x 230 bursts in the next frame, where it stands.
        std::vector<std::pair<double, double>> past;
        for (eng::Actor* b : actors("bullet")) {
            EXPECT_GT(b->y(), 0) << "on the stage";
            if (b->x() < 230) past.emplace_back(b->x(), b->y());
        }
        const long shardsBefore = long(actors("bulletShard").size());
        const long burstsBefore = soundCount(876);
        advanceFrames(1);
        const long bursts = soundCount(876) - burstsBefore;
        const long newShards = long(actors("bulletShard").size()) - shardsBefore;
        // Fatal, because past is indexed below by the number of the new fragment.
        ASSERT_EQ(bursts, long(past.size()));
        ASSERT_EQ(newShards, 4 * bursts);
        for (const auto& [x, y] : past)
            for (eng::Actor* b : actors("bullet")) EXPECT_NE(b->x(), x) << "removed";
        // Each new fragment was made where its bullet stood, pushed in a direction from 170 to
        // 240 degrees, and has flown one step since.
        std::vector<eng::Actor*> shards = actors("bulletShard");
        for (long i = 0; i < newShards; ++i) {
            // New fragments stand at the end of the list: with eight now and four of them new,
            // these are indices 4 to 7.
            eng::Actor* f = shards[shards.size() - size_t(newShards) + size_t(i)];
            // Four fragments in a row belong to one bullet: i from 0 to 3 gives past[0], 4 to 7
            // gives past[1].
            const auto& [x, y] = past[size_t(i / 4)];
            EXPECT_EQ(f->layerName(), "characters");
            // Takes the one step of flight back off to find the point of creation.
            EXPECT_NEAR(f->x() - f->velocityX() * 10 / 65.0, x, 0.05);
            EXPECT_NEAR(f->y() - f->velocityY() * 10 / 65.0, y, 0.05);
            double dir = std::atan2(f->velocityY(), f->velocityX()) * 180 / M_PI;
            // Turns atan2's negative half into 180 to 360, so -165 becomes 195 and can be compared
            // with the range.
            if (dir < 0) dir += 360;
            // The lower bound has more room because gravity adds downward speed, and for a
            // fragment flying left that lowers the angle.
            EXPECT_GE(dir, 170 - 1.5) << "gravity bends it a little";
            EXPECT_LE(dir, 240 + 0.5);
        }
        shardsSeen += newShards;
    }
    EXPECT_EQ(shardsSeen, 12);
    EXPECT_EQ(soundCount(876), 3);
    EXPECT_TRUE(actors("bullet").empty());
}

TEST_F(Ending, AContinueAfterTheShotsPlaysTheEndingAgainWithAFreshVolley) {
    upToTheLastLine();
    pressStage();
    goTo("menu");
    advanceMs(300);
    ASSERT_EQ(key("tollard").number(), -5) << "the save's value";
    ASSERT_TRUE(pressActor("tollardSTbutton"));
    ASSERT_TRUE(runUntilScene(90, 2000));
    // The save held -5 with -3; entering the room from it puts the pair back to the ending's
    // start.
    EXPECT_EQ(key("tollard").number(), -2);
    EXPECT_EQ(cards(), -1);
    EXPECT_TRUE(boy()->getAttribute(kBoy, "sparaABI").boolean());
    runUntilSceneMs(520);
    EXPECT_EQ(shownText(), storyRow(17));
    runUntilSceneMs(2600);
    // Two presses with no wait between them: the first shows the last line, the second fires.
    pressStage();
    pressStage();
    EXPECT_EQ(saved()["objMap"]["tollard"], -5);
    advanceMs(700);
    EXPECT_EQ(actors("shotOverlay").size(), 1u);
}

// A save made between the start and the shots holds -3 with -1: continuing it plays the ending
// again from the outburst.
TEST_F(Ending, AContinueFromASaveMadeDuringTheEndingPlaysItAgain) {
    enterEnding();
    // Long enough for the room's autosave, which then holds -3 with -1.
    runUntilSceneMs(100);
    ASSERT_EQ(saved()["objMap"]["tollard"], -3);
    goTo("menu");
    advanceMs(300);
    ASSERT_TRUE(pressActor("tollardSTbutton"));
    ASSERT_TRUE(runUntilScene(90, 2000));
    // -3 with -1 means the outburst was not finished, so entry goes back to -2 and the step at 20
    // ms runs again.
    EXPECT_EQ(key("tollard").number(), -2);
    runUntilSceneMs(20);
    EXPECT_EQ(key("tollard").number(), -3);
    EXPECT_TRUE(actors("BACK").empty());
    runUntilSceneMs(520);
    EXPECT_EQ(shownText(), storyRow(17));
    runUntilSceneMs(2520);
    EXPECT_EQ(cards(), -3);
}

// Left for the fireplace before the outburst was done: the next room saves -3 with -1, and the
// music room plays the ending again from its start.
TEST_F(Ending, ReenteringAtMinusThreeWithMinusOnePlaysItAgain) {
    enterEnding();
    runUntilSceneMs(1000);
    goTo("camino");
    // Gives the fireplace room time to write its own save, which is the one read next.
    advanceMs(200);
    ASSERT_EQ(saved()["objMap"]["tollard"], -3);
    ASSERT_EQ(saved()["objMap"]["cartegame"], -1);
    goTo("salaMusica");
    EXPECT_EQ(key("tollard").number(), -2);
    EXPECT_EQ(father()->opacity(), 0);
    runUntilSceneMs(20);
    EXPECT_EQ(key("tollard").number(), -3);
    EXPECT_EQ(father()->opacity(), 1);
    EXPECT_TRUE(actors("BACK").empty());
    runJustBeforeSceneMs(520);
    EXPECT_FALSE(boxShown());
    advanceFrames(1);
    EXPECT_EQ(shownText(), storyRow(17));
    runUntilSceneMs(2600);
    pressStage();
    pressStage();
    EXPECT_EQ(saved()["objMap"]["tollard"], -5) << "and on to the shots";
}

TEST_F(Ending, ReenteringAfterTheLastLineFiresAtTheFirstTap) {
    // Unlike -3 with -1, this pair is kept on entry: the outburst is over and only the shots are
    // left, so the start steps that show the father and remove the back button do not run.
    enterEnding(-4, -3);
    advanceMs(1000);
    EXPECT_EQ(key("tollard").number(), -4) << "no start step runs";
    EXPECT_FALSE(boxShown()) << "no outburst";
    EXPECT_EQ(father()->opacity(), 0);
    EXPECT_EQ(actors("BACK").size(), 1u);
    pressStage();
    EXPECT_EQ(saved()["objMap"]["tollard"], -5);
    EXPECT_EQ(shownText(), storyRow(22));
    advanceMs(700);
    EXPECT_EQ(actors("shotOverlay").size(), 1u);
}

TEST_F(Ending, OptionsPressesCountAsTaps) {
    enterEnding();
    runUntilSceneMs(2600);
    // The button lies on the stage, so its press also counts as the first tap and moves the key to
    // -4.
    ASSERT_TRUE(pressActor("optionsButton"));
    EXPECT_EQ(shownText(), storyRow(22));
    EXPECT_EQ(key("tollard").number(), -4);
    // The menu item of the drop-down: the volley is fired and saved before the menu comes.
    ASSERT_TRUE(pressActor("menuBack"));
    EXPECT_EQ(saved()["objMap"]["tollard"], -5);
    ASSERT_TRUE(runUntilScene(10, 2000));
    advanceMs(300);
    ASSERT_TRUE(pressActor("tollardSTbutton"));
    ASSERT_TRUE(runUntilScene(90, 2000));
    runUntilSceneMs(520);
    EXPECT_EQ(shownText(), storyRow(17)) << "the ending plays again";
}

TEST_F(Ending, TheMirrorGrowsOutOfTheDarkAndTheClosingFrameFollows) {
    // The 0.6 comes back below as the length of the fade out to scene 66.
    enter("fin", {}, {}, {{"transiction", eng::Value(0.6)}});
    eng::Actor* mirror = actor("specchioFIN");
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{1024});
    EXPECT_EQ(mirror->opacity(), 0);
    runUntilSceneMs(1000);
    // Half the opacity after 1 s, in step with the full value reached at 2 s.
    EXPECT_NEAR(mirror->opacity(), 0.5, 0.01);
    // The size follows a straight growth from 1 to 8 over 5 s: 1000 / 5000 = 0.2 gives 2.4. The
    // switch at 3500 ms cuts it off at 0.7, a scale of 5.9.
    EXPECT_NEAR(mirror->scaleX(), 1 + 7 * 0.2, 0.02);
    runUntilSceneMs(2000);
    EXPECT_EQ(mirror->opacity(), 1);
    runJustBeforeSceneMs(3500);
    EXPECT_EQ(switchTarget(), 0);
    advanceFrames(1);
    EXPECT_NEAR(mirror->scaleX(), 1 + 7 * 0.7, 0.02);
    EXPECT_EQ(mirror->scaleX(), mirror->scaleY());
    ASSERT_EQ(switchTarget(), 66);
    EXPECT_DOUBLE_EQ(engine().switcher().state().outSec, 0.6);
    EXPECT_EQ(engine().switcher().state().outColor, (plat::Color{0, 0, 0, 255}));
    EXPECT_TRUE(runUntilScene(66, 1000));
}

}  // namespace
