// The fixed step: frame k at floor(k * 1e6 / 65) us, so 65 frames fall in every second and a
// 200 ms delay is exactly 13 frames whichever frame it starts in.
#include <gtest/gtest.h>

#include "platform/frame_clock.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

using FrameTiming = EngineTest;

TEST_F(FrameTiming, SixtyFiveFramesInEverySecond) {
    start(1);
    std::vector<std::int64_t> times;
    for (int i = 0; i < 65 * 3 + 1; ++i) {
        advanceFrames(1);
        times.push_back(engine().nowMicros());
    }
    EXPECT_EQ(times[0], 0);
    EXPECT_EQ(times[65], 1000000);
    EXPECT_EQ(times[130], 2000000);
    EXPECT_EQ(times[195], 3000000);
    for (size_t k = 0; k < times.size(); ++k)
        EXPECT_EQ(times[k], std::int64_t(k) * 1000000 / 65) << k;
    for (int s = 0; s < 3; ++s) {
        auto n = std::count_if(times.begin(), times.end(), [s](std::int64_t t) {
            return t >= s * 1000000 && t < (s + 1) * 1000000;
        });
        EXPECT_EQ(n, 65) << "second " << s;
    }
}

// Scheduled in frame k, for every k over a whole second: it runs in frame k + 13, before that
// frame's drawing, so something it ends shows on exactly 13 frames.
TEST_F(FrameTiming, TwoHundredMsScheduledInFrameKRunsInFrameKPlus13) {
    std::vector<std::pair<std::int64_t, std::int64_t>> runs;  // scheduled, ran
    bool showing = false;
    int framesShown = 0;
    behaviour("ring", [&](TestScript& s) {
        s.onFrame([&, ps = &s] {
            std::int64_t k = engine().frameIndex();
            if (k >= 65) return;
            ps->after(200, [&, k] { runs.emplace_back(k, engine().frameIndex()); });
        });
        s.onTap([&, ps = &s] {
            showing = true;
            ps->after(200, [&] { showing = false; });
        });
        s.onDraw([&](eng::Graphics&) {
            if (showing) ++framesShown;
        });
    });
    start(1, R"({"behaviours": [{"name": "ring"}]})");
    advanceMs(1500);
    ASSERT_EQ(runs.size(), 65u);
    for (const auto& [k, ran] : runs) EXPECT_EQ(ran, k + 13) << "scheduled in frame " << k;

    press(10, 10);
    advanceMs(400);
    EXPECT_EQ(framesShown, 13);
}

}  // namespace
}  // namespace engine_tests
