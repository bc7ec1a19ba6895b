/*
 * Moves the hat between a lower and a raised position by short impulses. A release calls tap,
 * which checks the puzzle state and then lifts or lowers by `up`; giu toggles the same way without
 * those checks. Each move lasts 300 ms, and its timer stops the hat before flipping `up`, so a
 * non-zero vertical speed marks a move under way.
 */
#include "library/cappello_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace library {

namespace {
constexpr int kCompanion = 690;
constexpr double kImpulse = 25;
constexpr double kMoveMs = 300;
constexpr double kHopMs = 1000;
constexpr double kWobbleSpeed = 5;  // vertical, m/s
constexpr double kWobbleSpin = 50;  // degrees per second
constexpr double kUprightY = 51;
}  // namespace

void CappelloB::init() {
    if (eng::Actor* hat = actor()) {
        hat->keepActiveOffScreen = true;
        // It rests wherever its velocities are set to 0.
        hat->setGravityEnabled(false);
    }
    // The finger's release over the hat, not its press.
    onRelease([this] { tap(); });
}

// Without an actor this is false, so tap and giu then start no move.
bool CappelloB::atRest() const {
    eng::Actor* hat = actor();
    return hat && hat->velocityY() == 0;
}

void CappelloB::tap() {
    if (!core::handsFree(engine()) || !core::keyIs(engine(), "quadro", 0) ||
        !core::keyIs(engine(), "cervello", 1))
        return;
    counter = 0;
    for (const eng::ActorRef& a : scene().actorsOfType(kCompanion))
        if (a) counter = counter.number() + 1;
    // With a companion present the hat stays where a tap sends it until the next one.
    if (counter.number() > 0) {
        if (!atRest()) return;
        if (up.boolean()) {
            lower();
        } else {
            lift();
        }
        return;
    }
    // Alone it hops: the lift ends at 300 ms, giu finds `up` true at 1000 ms and lowers it by 1300
    // ms. A tap while it hangs raised is refused by `up`.
    if (!atRest() || up.boolean()) return;
    after(kHopMs, [this] { runEvent("giu"); });
    lift();
}

void CappelloB::giu() {
    if (!atRest()) return;
    if (up.boolean()) {
        lower();
    } else {
        lift();
    }
}

void CappelloB::lift() {
    if (eng::Actor* hat = actor()) hat->applyImpulse(-90, kImpulse);
    after(kMoveMs, [this] {
        if (eng::Actor* hat = actor()) hat->setVelocity(0, 0);
        up = true;
    });
}

void CappelloB::lower() {
    if (eng::Actor* hat = actor()) hat->applyImpulse(90, kImpulse);
    after(kMoveMs, [this] {
        if (eng::Actor* hat = actor()) hat->setVelocity(0, 0);
        up = false;
    });
}

// Up, back, forth and down in 400 ms; `_up` stays as it was.
void CappelloB::tre() {
    eng::Actor* hat = actor();
    if (!hat) return;
    engine().playSound(core::sound::kWobble);
    hat->setVelocity(hat->velocityX(), -kWobbleSpeed);
    // At 50 degrees per second it turns to 5 by 100 ms, to -5 by 300 ms and back to 0 by 400 ms.
    hat->setSpin(kWobbleSpin);
    after(100, [this] {
        eng::Actor* h = actor();
        h->setVelocity(h->velocityX(), 0);
        h->setSpin(-kWobbleSpin);
    });
    after(300, [this] {
        eng::Actor* h = actor();
        h->setSpin(kWobbleSpin);
        h->setVelocity(h->velocityX(), kWobbleSpeed);
    });
    after(400, [this] {
        eng::Actor* h = actor();
        h->setSpin(0);
        h->setVelocity(h->velocityX(), 0);
        // Angle and height are set outright, so inexact timing leaves no drift; the hat ends at y
        // 51 wherever it began.
        h->setAngle(0);
        h->setY(kUprightY);
    });
}

}  // namespace library
