// Tweens of opacity, scale and position: linear, exact at the end, a new one replacing the
// running one from the current value, and a zero-length one taking effect inside the call.
#include <gtest/gtest.h>

#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

class Tweens : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        start(1, R"({"actors": [{"type": "box", "x": 100, "y": 50}]})");
        advanceFrames(1);
        box = actor("box");
        ASSERT_NE(box, nullptr);
    }
    eng::Actor* box = nullptr;
};

// Values a linear interpolation would miss by a rounding step land exactly.
TEST_F(Tweens, EndValuesAreExact) {
    box->setOpacity(0.9);
    box->fadeTo(0.3, 0.7);
    box->growTo(0.758, 0.66, 0.3);
    box->slideTo(123.4, 56.7, 0.45);
    advanceMs(800);
    EXPECT_EQ(box->opacity(), 0.3);
    EXPECT_EQ(box->scaleX(), 0.758);
    EXPECT_EQ(box->scaleY(), 0.66);
    EXPECT_EQ(box->x(), 123.4);
    EXPECT_EQ(box->y(), 56.7);
    advanceFrames(5);  // and stay there
    EXPECT_EQ(box->opacity(), 0.3);
    EXPECT_EQ(box->x(), 123.4);
}

TEST_F(Tweens, LinearFromTheValueAtTheStart) {
    const std::int64_t t0 = engine().nowMicros();
    box->fadeTo(0, 1.0);
    for (int i = 0; i < 20; ++i) {
        advanceFrames(1);
        double f = std::min(1.0, double(engine().nowMicros() - t0) / 1e6);
        EXPECT_NEAR(box->opacity(), 1.0 - f, 1e-12) << "frame " << i;
    }
}

TEST_F(Tweens, NewTweenReplacesTheRunningOneFromTheCurrentValue) {
    box->fadeTo(0, 1.0);
    box->growTo(2, 2, 1.0);
    advanceMs(500);
    const double opacityNow = box->opacity();
    const double scaleNow = box->scaleX();
    ASSERT_GT(opacityNow, 0.4);
    ASSERT_LT(opacityNow, 0.6);
    const std::int64_t t1 = engine().nowMicros();
    box->fadeTo(1, 1.0);
    box->growTo(1, 0, 1.0);
    advanceFrames(1);
    double f = double(engine().nowMicros() - t1) / 1e6;
    EXPECT_NEAR(box->opacity(), opacityNow + (1 - opacityNow) * f, 1e-12);
    EXPECT_NEAR(box->scaleX(), scaleNow + (1 - scaleNow) * f, 1e-12);
    EXPECT_NEAR(box->scaleY(), scaleNow + (0 - scaleNow) * f, 1e-12);
    advanceMs(1000);
    EXPECT_EQ(box->opacity(), 1);  // the first tween's target 0 never comes back
    EXPECT_EQ(box->scaleX(), 1);
    EXPECT_EQ(box->scaleY(), 0);
}

// Setting at once is a zero-length tween: readable by the next statement, and it cancels the
// running tween of the same property.
TEST_F(Tweens, ZeroLengthTakesEffectAtOnce) {
    box->fadeTo(0, 1.0);
    box->growTo(3, 3, 1.0);
    box->slideTo(400, 400, 1.0);
    advanceMs(300);
    box->fadeTo(0.25, 0);
    EXPECT_EQ(box->opacity(), 0.25);
    box->growTo(0.8, 0.5, 0);
    EXPECT_EQ(box->scaleX(), 0.8);
    EXPECT_EQ(box->scaleY(), 0.5);
    box->setXY(7, 8);
    EXPECT_EQ(box->x(), 7);
    advanceMs(1500);
    EXPECT_EQ(box->opacity(), 0.25);
    EXPECT_EQ(box->scaleX(), 0.8);
    EXPECT_EQ(box->scaleY(), 0.5);
    EXPECT_EQ(box->x(), 7);
    EXPECT_EQ(box->y(), 8);
}

TEST_F(Tweens, ScaleTweenRescalesTheHitArea) {
    // 40 x 20 at (100, 50), centre (120, 60). At scale 2 it covers 80..160 x 40..80.
    EXPECT_FALSE(box->hits(85, 45));
    box->growTo(2, 2, 0.2);
    advanceMs(300);
    EXPECT_TRUE(box->hits(85, 45));
    EXPECT_FALSE(box->hits(161, 60));
}

TEST_F(Tweens, RecycledActorsTweensEndWithIt) {
    box->fadeTo(0, 1.0);
    eng::ActorRef ref = box->ref();
    scene()->recycle(ref);
    advanceMs(100);
    EXPECT_FALSE(ref.live());
    EXPECT_TRUE(scene()->actors().empty());
}

}  // namespace
}  // namespace engine_tests
