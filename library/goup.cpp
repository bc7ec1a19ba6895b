/*
 * Pushes its actor upwards with one impulse per call, and does nothing without an actor.
 */
#include "library/goup.h"

#include "engine/actor.h"

namespace library {

namespace {
constexpr double kUp = -90;
constexpr double kForce = 18;
}  // namespace

void Goup::go() {
    if (eng::Actor* a = actor()) a->applyImpulse(kUp, kForce);
}

}  // namespace library
