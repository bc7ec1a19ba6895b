/*
 * Keeps a tinted actor wandering and changing size. Init starts a repeating timer and a per-frame
 * brake; the timer and the death event both get a new size and impulse from swellAndPush.
 */
#include "library/actor_events_766.h"

#include "engine/engine.h"

namespace library {

namespace {
constexpr plat::Color kRed{255, 0, 0, 255};
constexpr double kTintStrength = 0.9;
constexpr double kGrowSec = 3;
constexpr double kSlowAbove = 5;
}  // namespace

void ActorEvents_766::init() {
    eng::Actor* mote = actor();
    if (!mote) return;
    mote->keepActiveOffScreen = true;
    mote->setTint(kRed, kTintStrength);
    mote->setOpacity(engine().randomInt(70, 90) / 100.0);
    swellAndPush();
    // The interval is drawn once, so the period stays the same for this actor, and a 3 s growth
    // can still be running when the next begins.
    every(engine().randomInt(1, 3) * 1000.0, [this] {
        if (enabled()) swellAndPush();
    });
    // Only speeds to the right or downwards are slowed.
    onFrame([this] {
        eng::Actor* m = actor();
        if (!m) return;
        double vx = m->velocityX(), vy = m->velocityY();
        // Loses 1 per frame while above 5: 7.5 becomes 6.5, 5.5, then 4.5 and stays there.
        if (vx > kSlowAbove) vx -= 1;
        if (vy > kSlowAbove) vy -= 1;
        if (vx != m->velocityX() || vy != m->velocityY()) m->setVelocity(vx, vy);
    });
}

void ActorEvents_766::swellAndPush() {
    eng::Actor* mote = actor();
    if (!mote) return;
    dimension = engine().randomInt(70, 100);
    const double scale = dimension.number() / 100;
    mote->growTo(scale, scale, kGrowSec);
    mote->applyImpulse(engine().randomInt(0, 360), engine().randomInt(1, 4));
}

void ActorEvents_766::death() {
    eng::Actor* mote = actor();
    if (!mote) return;
    // Clears the old motion first, so the new impulse starts from rest.
    mote->setVelocity(0, 0);
    mote->setXY(engine().randomInt(25, 750), engine().randomInt(25, 380));
    swellAndPush();
    abi = true;
}

}  // namespace library
