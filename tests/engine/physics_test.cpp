// Physics at 10 px to the metre: a pinned body swings down and rests below its pin, impulses
// push dynamic bodies by direction (90 is down), kinematic actors move by their velocity only
// and keep their exact positions.
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

using Physics = EngineTest;

TEST_F(Physics, PinnedBodySwingsUnderGravityAndRestsBelowItsPin) {
    start(1,
          R"({"gravity": [0, 60], "actors": [{"type": "ball", "x": 190, "y": 190, "id": "key"}]})");
    eng::Actor* key = scene()->placed("key").get();
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->isDynamic());
    // The pin 50 px left of the centre: the ball starts level with it and swings down.
    ASSERT_TRUE(scene()->pinToGround(*key, -50, 0));
    const double pinX = 150, pinY = 200;

    double lowest = 0, leftmost = 1e9;
    for (int i = 0; i < 65 * 2; ++i) {
        advanceFrames(1);
        lowest = std::max(lowest, key->centerY());
        leftmost = std::min(leftmost, key->centerX());
        // It stays on its circle round the pin.
        EXPECT_NEAR(std::hypot(key->centerX() - pinX, key->centerY() - pinY), 50, 1.0)
            << "frame " << i;
    }
    EXPECT_NEAR(lowest, pinY + 50, 1.0);  // it passed below the pin
    EXPECT_LT(leftmost, pinX);            // and swung through to the other side

    advanceMs(30000);
    EXPECT_NEAR(key->centerX(), pinX, 1.0);
    EXPECT_NEAR(key->centerY(), pinY + 50, 1.0);
    const double x = key->centerX(), y = key->centerY();
    advanceMs(1000);
    EXPECT_NEAR(key->centerX(), x, 0.5);  // at rest, not swinging through
    EXPECT_NEAR(key->centerY(), y, 0.5);
}

// Held still (fixed rotation, no gravity) until released, then it swings down. The pin is at
// (0, -33) in the actor's own frame, which is turned.
TEST_F(Physics, HeldPinnedBodySwingsOnceReleased) {
    start(
        1,
        R"({"gravity": [0, 60], "actors": [{"type": "ball", "x": 300, "y": 200, "angle": 288.78, "id": "key"}]})");
    eng::Actor* key = scene()->placed("key").get();
    ASSERT_NE(key, nullptr);
    key->setFixedRotation(true);
    key->setGravityEnabled(false);
    const double a = 288.78 * 3.14159265358979323846 / 180;
    const double pinX = key->centerX() + 33 * std::sin(a), pinY = key->centerY() - 33 * std::cos(a);
    ASSERT_TRUE(scene()->pinToGround(*key, 0, -33));
    advanceMs(1000);
    EXPECT_NEAR(key->x(), 300, 1e-3);
    EXPECT_NEAR(key->y(), 200, 1e-3);

    key->setGravityEnabled(true);
    key->setFixedRotation(false);
    advanceMs(15000);
    EXPECT_NEAR(key->centerX(), pinX, 1.0);
    EXPECT_NEAR(key->centerY(), pinY + 33, 1.0);
}

struct ImpulseCase {
    double direction;
    double dx, dy;  // sign of the motion
};

TEST_F(Physics, ImpulseByDirection) {
    const ImpulseCase cases[] = {{90, 0, 1}, {0, 1, 0}, {180, -1, 0}, {270, 0, -1}};
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        start(++id, R"({"actors": [{"type": "floater", "x": 400, "y": 200}]})");
        eng::Actor* f = actor("floater");
        ASSERT_TRUE(f && f->isDynamic());
        // 20 x 20 px is 2 m x 2 m, 4 kg at density 1: 5 N s gives 1.25 m/s, 12.5 px/s.
        f->applyImpulse(c.direction, 5);
        advanceMs(1000);
        EXPECT_NEAR(f->x() - 400, 12.5 * c.dx, 0.5);
        EXPECT_NEAR(f->y() - 200, 12.5 * c.dy, 0.5);
        EXPECT_NEAR(f->velocityX(), 1.25 * c.dx, 1e-3);
        EXPECT_NEAR(f->velocityY(), 1.25 * c.dy, 1e-3);
    }
}

TEST_F(Physics, DynamicBodyFallsUnderSceneGravityUnlessTurnedOff) {
    start(
        1,
        R"({"gravity": [0, 60], "actors": [{"type": "ball", "x": 100, "y": 0}, {"type": "ball", "x": 200, "y": 0}]})");
    auto balls = actors("ball");
    ASSERT_EQ(balls.size(), 2u);
    balls[1]->setGravityEnabled(false);
    advanceMs(500);
    // 60 m/s^2 over t: 30 t^2 m, 300 t^2 px (t counts the steps taken, 1/65 s each).
    const double t = double(frameIndex() + 1) / 65;
    EXPECT_NEAR(balls[0]->y(), 300 * t * t, 4);
    EXPECT_EQ(balls[1]->y(), 0);
}

TEST_F(Physics, KinematicActorMovesByVelocityOnly) {
    start(
        1,
        R"({"gravity": [0, 60], "actors": [{"type": "box", "x": 100, "y": 100}, {"type": "box", "x": 0, "y": 0}]})");
    auto boxes = actors("box");
    ASSERT_EQ(boxes.size(), 2u);
    eng::Actor* b = boxes[0];
    EXPECT_FALSE(b->isDynamic());
    advanceFrames(1);
    b->setVelocity(1, -0.5);   // 10 px/s right, 5 px/s up
    b->applyImpulse(90, 100);  // ignored
    advanceFrames(65);         // one second
    EXPECT_NEAR(b->x(), 110, 1e-9);
    EXPECT_NEAR(b->y(), 95, 1e-9);
    EXPECT_EQ(b->velocityX(), 1);
    b->setVelocityPolar(90, 18);  // 180 px/s down
    advanceFrames(65);
    EXPECT_NEAR(b->x(), 110, 1e-9);
    EXPECT_NEAR(b->y(), 275, 1e-9);
    b->setVelocity(0, 0);
    b->setSpin(90);
    advanceFrames(65);
    EXPECT_NEAR(b->angle(), 90, 1e-9);
    // A still actor keeps the very position it was given.
    boxes[1]->setXY(123.456789012345, 0.1 + 0.2);
    advanceFrames(30);
    EXPECT_EQ(boxes[1]->x(), 123.456789012345);
    EXPECT_EQ(boxes[1]->y(), 0.1 + 0.2);
}

// A contact is reported after the step to the listener filtered by the other's type; an
// actor recycled inside a handler gets no further calls.
TEST_F(Physics, CollisionListenerAndRecycleInside) {
    behaviour("catcher", [this](TestScript& s) {
        s.onCollision(20, [this, ps = &s](eng::Actor& other) {
            log.push_back("caught ball at " + std::to_string(int(other.x())));
            ps->scene().recycle(other);
        });
        s.onCollision(30, [this](eng::Actor&) { log.push_back("wrong type"); });
    });
    behaviour("second", [this](TestScript& s) {
        s.onCollision(20, [this](eng::Actor&) { log.push_back("second heard it"); });
    });
    start(1, R"({"actors": [
        {"type": "box", "x": 100, "y": 100, "behaviours": [{"name": "catcher"}, {"name": "second"}]},
        {"type": "ball", "x": 110, "y": 60}]})");
    eng::Actor* ball = actor("ball");
    ASSERT_NE(ball, nullptr);
    ball->setGravityEnabled(false);
    ball->setVelocity(0, 20);  // 200 px/s down onto the box
    advanceMs(500);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("caught ball at ", 0), 0u);
    EXPECT_TRUE(actors("ball").empty());
}

}  // namespace
}  // namespace engine_tests
