// The sibling episodes' walking narrator on fixture scenes named as theirs: its walks and stop
// lines, the rows it tells on timers or taps, and its ways out; in any other scene it only hides.
#include "story/unplaced_narrator.h"

#include <gtest/gtest.h>

#include "core/qv_edit.h"
#include "plot_kit.h"

namespace {

// Each test builds a scene holding one narrator through enterWith(), runs frames to chosen scene
// times, and reads back the actor's attributes, the QVedit text box and the scene switcher. The
// scene's name is what varies the behaviour, since its id is just the next free number. SetUp()
// has to register the sheet and the text box behaviour and supply the story rows before any scene
// is entered.
constexpr const char* kSheet = "ActorEvents_616";

class UnplacedNarrator : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        loadResources();
        engine().scripts().actorSheet<story::ActorEvents_616>(616);
        engine().scripts().behaviour<core::QVedit>("QVedit");
        std::string rows;
        // Rows 0 to 12 carry their own number, so a shown text tells which row was read; the
        // leading blank must survive into the box.
        for (int r = 0; r < 13; ++r) rows += " row " + std::to_string(r) + "\n";
        setAssetText("assets/data/ENtestipellovin.txt", rows);
        engine().attributes().set("LENGUAGE", "EN");
        engine().attributes().set("quenmar", "pellovin");
        engine().attributes().set("transiction", 0.3);
        engine().attributes().set("SELEZ", "z");
        // The one destination registered here: a request for 66 starts a switch, while one for 74
        // is only logged.
        addScene(66, "fineCornice");
    }
    // A scene of that name with the narrator at x and the text box.
    void enterWith(const std::string& name, double x) {
        // A new id per call, from 201 on, lets one test enter several scenes. FONT starts null, so
        // a number read later was set at run time.
        addScene(++lastId_, name,
                 R"({"behaviours": [{"name": "QVedit", "values": {"FONT": null}}],
                     "actors": [{"type": 616, "x": )" +
                     std::to_string(x) + R"(, "y": 200}]})");
        goTo(lastId_);
    }
    eng::Actor* narrator() const { return actor("narratorSibling"); }
    eng::Value get(const std::string& a) const { return narrator()->getAttribute(kSheet, a); }
    // Empty whenever `write` is false, even if TEXT still holds a row.
    std::string shown() const {
        return scene()->getAttribute("QVedit", "write").boolean()
                   ? scene()->getAttribute("QVedit", "TEXT").text()
                   : std::string();
    }
    int switchTarget() {
        return engine().switcher().switching() ? engine().switcher().state().targetId : 0;
    }
    void tap() { click(5, 5); }
    void untilSceneMs(double ms) {
        while (scene()->elapsedMs() < ms) advanceFrames(1);
    }
    // Stops while the next frame would reach `ms`. With a start of 0 and `ms` 3700, it stops at
    // frame 240 (3692.3 ms), because frame 241 falls at 3707.7 ms.
    void justBeforeSceneMs(double ms) {
        const double start = double(scene()->startMicros()) / 1000;
        while (double((frameIndex() + 1) * 1000000 / 65) / 1000 - start < ms) advanceFrames(1);
    }

  private:
    int lastId_ = 200;
};

TEST_F(UnplacedNarrator, InAnyOtherSceneItOnlyHides) {
    // Two of these differ from a narrator scene's name only in case ("introcasa", "Fine"), so the
    // match must stay case-sensitive.
    for (const char* name : {"introcasa", "salaMusicaINTRO", "intro", "Fine"}) {
        SCOPED_TRACE(name);
        enterWith(name, 100);
        EXPECT_EQ(narrator()->opacity(), 0);
        advanceMs(1000);
        tap();
        advanceMs(500);
        EXPECT_EQ(narrator()->x(), 100) << "no walk";
        EXPECT_EQ(shown(), "");
        EXPECT_EQ(switchTarget(), 0);
    }
}

TEST_F(UnplacedNarrator, Intro2TellsTwoRowsOnTimersAndStopsAtItsLine) {
    enterWith("intro2", 560);
    EXPECT_EQ(narrator()->opacity(), 0);
    advanceMs(500);
    EXPECT_NEAR(narrator()->x(), 570, 0.5) << "20 px a second";
    untilSceneMs(700);
    EXPECT_EQ(shown(), " row 3");
    EXPECT_EQ(scene()->getAttribute("QVedit", "FONT").number(), 629);
    EXPECT_EQ(scene()->getAttribute("QVedit", "startX").number(), 256);
    EXPECT_EQ(scene()->getAttribute("QVedit", "spazioDISP").number(), 384);
    // Past x 611 it stops (about 2.6 s in).
    advanceMs(2500);
    // The 51 px from 560 take 2.55 s, and a frame moves about 0.31 px, so the overshoot stays
    // below one pixel.
    EXPECT_GT(narrator()->x(), 611);
    EXPECT_LT(narrator()->x(), 612);
    EXPECT_FALSE(get("abi").boolean());
    untilSceneMs(8700);
    EXPECT_EQ(shown(), "");
    untilSceneMs(8900);
    EXPECT_EQ(shown(), " row 4");
    for (int i = 0; i < 3; ++i) tap();
    advanceMs(500);
    EXPECT_EQ(switchTarget(), 0) << "no way out";
}

TEST_F(UnplacedNarrator, FineLeadsToTheClosingFrameOnlyOnceItsWalkIsOver) {
    enterWith("fine", 980);
    untilSceneMs(700);
    EXPECT_EQ(shown(), " row 11");
    EXPECT_LT(narrator()->x(), 1000);
    // Starting at 980 leaves 20 px to x 1000, a second's walk at 20 px a second: 900 ms is still
    // before the stop and 1020 ms just after it.
    untilSceneMs(900);
    tap();
    EXPECT_EQ(switchTarget(), 0) << "still walking";
    untilSceneMs(1020);
    EXPECT_TRUE(get("finABI").boolean());
    EXPECT_FALSE(get("abi").boolean());
    EXPECT_EQ(narrator()->velocityX(), 0);
    // Paired with the next wait, this pins the clearing of row 11 to a single frame.
    justBeforeSceneMs(7700);
    EXPECT_EQ(shown(), " row 11");
    untilSceneMs(7700);
    EXPECT_EQ(shown(), "");
    untilSceneMs(8500);
    EXPECT_EQ(shown(), " row 12");
    untilSceneMs(15500);
    EXPECT_EQ(shown(), "");
    tap();
    EXPECT_EQ(switchTarget(), 66);
    EXPECT_DOUBLE_EQ(engine().switcher().state().outSec, 0.3);
}

TEST_F(UnplacedNarrator, IntroCasaTellsTwoRowsOnTapsLockedFor3SecondsEach) {
    enterWith("introCasa", 600);
    untilSceneMs(700);
    EXPECT_EQ(shown(), " row 9");
    EXPECT_EQ(scene()->getAttribute("QVedit", "FONT").number(), 457);
    EXPECT_EQ(scene()->getAttribute("QVedit", "startX").number(), 256) << "centred on 256";
    justBeforeSceneMs(3700);
    tap();
    EXPECT_EQ(get("riga").number(), 9) << "locked until 3.7 s";
    untilSceneMs(3720);
    // Taken before the tap, so the checks at 2.9 s and 3.1 s leave a margin around the second 3 s
    // lock.
    const double t = nowMs();
    tap();
    EXPECT_EQ(shown(), " row 10");
    EXPECT_EQ(switchTarget(), 0) << "the tap that shows row 10 does not also leave";
    while (nowMs() < t + 2900) advanceFrames(1);
    tap();
    EXPECT_EQ(switchTarget(), 0);
    while (nowMs() < t + 3100) advanceFrames(1);
    EXPECT_GT(narrator()->x(), 617);
    EXPECT_LT(narrator()->x(), 618) << "stopped past x 617";
    tap();
    EXPECT_EQ(switchTarget(), 0) << "scene 74 is not in this build";
    // An unknown target leaves switchTarget() at 0, so this trace is what proves the last tap
    // asked to leave.
    EXPECT_TRUE(traced("scene 74 is not in the scene table"));
}

}  // namespace
