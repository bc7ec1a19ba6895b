/*
 * Checks the actor on each frame and, once past the limit, clears go so that the stop happens once
 * per walk.
 */
#include "library/padre_b.h"

#include "engine/actor.h"

namespace library {

namespace {
constexpr double kStopPastX = 31;
}  // namespace

void PadreB::init() {
    eng::Actor* father = actor();
    if (!father) return;
    father->keepActiveOffScreen = true;
    onFrame([this] {
        eng::Actor* f = actor();
        if (!f || !go.boolean() || !(f->x() > kStopPastX)) return;
        go = false;
        // Only the horizontal speed is dropped.
        f->setVelocity(0, f->velocityY());
    });
}

}  // namespace library
