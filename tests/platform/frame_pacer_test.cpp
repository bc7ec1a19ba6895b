#include <gtest/gtest.h>

#include "platform/frame_clock.h"

namespace {

constexpr std::int64_t kStart = 5'000'000;  // the real clock does not start at zero

// Frames the pacer hands out when woken every `stepMicros` from kStart, and once more just
// before kStart + spanMicros.
std::int64_t framesOver(std::int64_t spanMicros, std::int64_t stepMicros) {
    plat::FramePacer pacer(kStart);
    std::int64_t frames = 0;
    for (std::int64_t t = 0; t < spanMicros; t += stepMicros) frames += pacer.due(kStart + t);
    return frames + pacer.due(kStart + spanMicros - 1);
}

TEST(FramePacer, SixtyFiveFramesInEverySimulatedSecond) {
    struct Case {
        std::int64_t span, step, frames;
    } cases[] = {
        {1'000'000, 1'000, 65},       // woken every millisecond
        {1'000'000, 15'384, 65},      // every truncated frame step
        {100'000'000, 1'000, 6500},   // no drift over 100 s
        {100'000'000, 16'667, 6500},  // a 60 Hz display's wakes
        {100'000'000, 40'000, 6500},  // slow wakes, under a burst of frames each
    };
    for (const Case& c : cases) {
        EXPECT_EQ(framesOver(c.span, c.step), c.frames) << "span " << c.span << " step " << c.step;
    }
}

TEST(FramePacer, FrameTimesFallOnWholeSeconds) {
    EXPECT_EQ(plat::frameTimeMicros(65), 1'000'000);
    EXPECT_EQ(plat::frameTimeMicros(6500), 100'000'000);
    // 200 ms after frame k is exactly 13 frames later, never 14 (the truncated step's count).
    for (std::int64_t k : {0, 1, 7, 64, 1000}) {
        EXPECT_EQ(plat::frameTimeMicros(k + 13), plat::frameTimeMicros(k) + 200'000) << k;
        EXPECT_LT(plat::frameTimeMicros(k + 12), plat::frameTimeMicros(k) + 200'000);
    }
}

TEST(FramePacer, StallRunsOneBoundedBurstThenKeepsTime) {
    plat::FramePacer pacer(kStart);
    std::int64_t t = 0;
    for (; t < 1'000'000; t += 1'000) pacer.due(kStart + t);
    // A two-second stall owes 130 frames; one burst runs and the rest is dropped.
    t += 2'000'000;
    EXPECT_EQ(pacer.due(kStart + t), plat::FramePacer::kMaxBurst);
    EXPECT_EQ(pacer.due(kStart + t), 0);
    EXPECT_LE(pacer.waitMicros(kStart + t), plat::frameTimeMicros(1) + 1);
    // Then it is back to one frame per step.
    std::int64_t after = 0;
    for (std::int64_t s = 0; s < 1'000'000; s += 1'000) after += pacer.due(kStart + t + s);
    EXPECT_NEAR(after, 65, 1);
}

TEST(FramePacer, WaitsUntilTheNextFrameIsDue) {
    plat::FramePacer pacer(kStart);
    EXPECT_EQ(pacer.due(kStart), 1);  // frame 0 at once
    EXPECT_EQ(pacer.waitMicros(kStart), plat::frameTimeMicros(1));
    EXPECT_EQ(pacer.due(kStart + plat::frameTimeMicros(1) - 1), 0);
    EXPECT_EQ(pacer.due(kStart + plat::frameTimeMicros(1)), 1);
    EXPECT_EQ(pacer.due(kStart - 10), 0);  // a clock before the start owes nothing
}

}  // namespace
