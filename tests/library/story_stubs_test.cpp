// The sibling story stubs on fixture scenes: the ending figures hidden and moved by `ends`, the
// father who stops himself past x 31, the push up of `goup`, and the empty `XadjustB`.
#include <gtest/gtest.h>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;

class StoryStubs : public MachinesFixture {
  protected:
    void enterEnding() {
        enter(Json::array(
            {named(with(kFigure, 100, 200, "persoFinB", {{"tipo", "colonell"}}), "colonell"),
             named(with(kFigure, 300, 200, "persoFinB", {{"tipo", "strunkel"}}), "strunkel"),
             named(with(kFigure, 500, 200, "persoFinB", {{"tipo", "other"}}), "other")}));
    }
};

// The cases show how `ends` is read: the number 0 and the text "0" both count as zero, while an
// unset value, 1 and "x" do not. An unset key must therefore never be treated as 0.
TEST_F(StoryStubs, EndingFiguresAreHiddenAndOnlyEndsZeroMovesThem) {
    struct Case {
        eng::Value ends;
        bool moves;
    };
    for (const Case& c : {Case{eng::Value(), false}, Case{1, false}, Case{"x", false},
                          Case{0, true}, Case{"0", true}}) {
        SCOPED_TRACE(c.ends.text());
        // The value goes in before the scene is entered, so the figures find it from their first
        // frame on.
        engine().game("ends") = c.ends;
        enterEnding();
        for (const char* id : {"colonell", "strunkel", "other"}) {
            EXPECT_EQ(placed(id)->opacity(), 0) << id;
            EXPECT_EQ(placed(id)->animation(), id) << id;
        }
        advanceMs(20);
        EXPECT_EQ(placed("colonell")->x(), c.moves ? 216 : 100);
        EXPECT_EQ(placed("strunkel") == nullptr, c.moves);
        EXPECT_EQ(placed("other")->x(), 500);
        // A further second proves the shift is made once: the colonell goes from 100 to 216 and is
        // still there, not pushed on by every frame.
        advanceMs(1000);
        EXPECT_EQ(placed("colonell")->opacity(), 0);
        EXPECT_EQ(placed("colonell")->x(), c.moves ? 216 : 100);
    }
}

TEST_F(StoryStubs, TheFatherStopsHimselfOncePastX31) {
    enter(Json::array({named(with(kFigure, -100, 200, "padreB"), "walker"),
                       named(with(kFigure, 200, 200, "padreB"), "already"),
                       named(with(kFigure, 400, 200, "padreB"), "idle")}));
    eng::Actor* walker = placed("walker");
    EXPECT_TRUE(walker->keepActiveOffScreen);
    walker->setAttribute("padreB", "go", true);
    // A velocity of 20 means 200 px/s, so the walker goes from -100 to about 0 in 500 ms, still
    // short of 31. By 800 ms he would be near 60 if nothing stopped him.
    walker->setVelocity(20, 3);  // 200 px/s
    advanceMs(500);
    EXPECT_LT(walker->x(), 31);
    EXPECT_EQ(walker->velocityX(), 20);
    advanceMs(300);
    EXPECT_EQ(walker->velocityX(), 0);
    // Only the horizontal speed is cleared. The 3 downwards outlives the stop.
    EXPECT_EQ(walker->velocityY(), 3);
    EXPECT_GT(walker->x(), 31);
    // He stops in the first frame that finds him past 31, so he may overshoot by one step. At 200
    // px/s, 1/65 s covers about 3.08 px, which puts the limit near 34.09.
    EXPECT_LT(walker->x(), 31 + 200.0 / 65 + 0.01);
    EXPECT_FALSE(scriptAttr(walker, "padreB", "go").boolean());

    eng::Actor* already = placed("already");
    // This one starts at 200 and moves left, so the stop depends on where he stands and not on
    // crossing 31 from the left.
    already->setVelocity(-5, 0);
    already->setAttribute("padreB", "go", true);
    advanceFrames(1);
    EXPECT_EQ(already->velocityX(), 0);

    // `go` clear: the speed is never touched; the text events do nothing.
    eng::Actor* idle = placed("idle");
    idle->setVelocity(7, 0);
    idle->sendEvent("padreB", "write");
    idle->sendEvent("padreB", "breath");
    advanceMs(200);
    EXPECT_EQ(idle->velocityX(), 7);
    EXPECT_TRUE(scriptAttr(idle, "padreB", "OKOK").boolean());
}

TEST_F(StoryStubs, GoupPushesStraightUpOncePerGo) {
    enter(Json::array({named(with(kBody, 300, 300, "goup"), "body")}));
    eng::Actor* b = placed("body");
    b->sendEvent("goup", "go");
    const double once = b->velocityY();
    EXPECT_LT(once, 0);
    EXPECT_NEAR(b->velocityX(), 0, 1e-4);
    // The second push must double the speed: the event adds to the velocity and does not set it.
    // Comparing with `once` keeps the test free of the push's actual size.
    b->sendEvent("goup", "go");
    EXPECT_NEAR(b->velocityY(), 2 * once, 1e-3);
    advanceMs(100);
    EXPECT_LT(b->y(), 300);
}

TEST_F(StoryStubs, XadjustBDoesNothing) {
    enter(Json::array({named(with(kFigure, 300, 300, "XadjustB"), "f")}));
    eng::Actor* f = placed("f");
    // Without this check the test would also pass on a figure that had no script at all.
    ASSERT_TRUE(f->script("XadjustB"));
    advanceMs(500);
    EXPECT_EQ(f->x(), 300);
    EXPECT_EQ(f->opacity(), 1);
    EXPECT_EQ(f->animation(), "Animation 0");
}

}  // namespace
