// The play fixtures' clock and input: every game test leans on these rules.
#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

class FixtureClock : public EngineFixture {};

TEST_F(FixtureClock, AdvanceMsStopsAtTheFirstFrameThatReachesTheTarget) {
    struct Step {
        double ms;
        std::int64_t lastFrame;  // the frame the engine is at afterwards
    } steps[] = {
        {0, 0},                // the first frame, at 0 ms
        {200, 13},             // 200 ms on is exactly frame 13, not 14
        {10, 14},              // any time at all runs a frame
        {0, 14},   {100, 21},  // 215.4 + 100 ms: frame 21 at 323.1 ms is the first to reach it
    };
    for (const Step& s : steps) {
        advanceMs(s.ms);
        EXPECT_EQ(frameIndex(), s.lastFrame) << "after " << s.ms << " ms";
    }
    advanceFrames(3);
    EXPECT_EQ(frameIndex(), 24);
    advanceMs(1000);
    EXPECT_EQ(frameIndex(), 24 + 65) << "a second from any frame is 65 frames";
}

TEST_F(FixtureClock, ThePlatformClockShowsTheFrameTime) {
    advanceFrames(5);
    EXPECT_EQ(platform().nowMicros(), engine().nowMicros());
    EXPECT_EQ(engine().nowMicros(), 4 * 1000000 / 65);
}

TEST_F(FixtureClock, PointerHelpersAreDeliveredInTheFrameTheyRun) {
    addScene(1, "empty");
    goTo(1);
    press(120, 45);
    EXPECT_TRUE(engine().input().pressedThisFrame());
    EXPECT_TRUE(engine().input().pointerHeld());
    EXPECT_EQ(engine().input().pointerX(), 120);
    EXPECT_EQ(engine().input().pointerY(), 45);
    release(130, 50);
    EXPECT_TRUE(engine().input().releasedThisFrame());
    EXPECT_FALSE(engine().input().pointerHeld());
    EXPECT_EQ(frameIndex(), 1);
}

TEST_F(FixtureClock, SeededAttributesAreSetBeforeTheSceneIsBuilt) {
    addScene(7, "room");
    goTo("room", {{"SELEZ", "z"}, {"count", 3}});
    EXPECT_EQ(sceneId(), 7);
    EXPECT_EQ(sceneName(), "room");
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_EQ(attr("count").number(), 3);
}

}  // namespace
