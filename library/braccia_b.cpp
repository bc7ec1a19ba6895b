/*
 * Fills in the arm's side of PressSequence: its member data, when a press counts, the feedback and
 * the outcome. Init sets the starting look and height before the base's own init. Solving sets
 * posterLAB to 0, which also makes pressAllowed refuse further presses.
 */
#include "library/braccia_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kArm = 793;
constexpr int kPoster = 795;
constexpr double kNudge = 6;
constexpr double kPosterRise = -10;
constexpr double kPosterGoneMs = 4000;
}  // namespace

const PressSequence::Member& BracciaB::member() const {
    static const Member m{"bracciaB", {kArm}, core::sound::kKnock, 6, "121122", false};
    return m;
}

void BracciaB::init() {
    eng::Actor* arm = actor();
    if (!arm) return;
    arm->keepActiveOffScreen = true;
    if (eng::looseEq(dx, eng::Value(1))) arm->setAnimation("Animation 1");
    // With rotlab already at 0 the arm starts out lowered.
    if (core::objMapIsZero(engine(), "rotlab")) arm->setY(kLoweredY);
    PressSequence::init();
    // Only a moving arm is stopped; the press feedback moves it by position.
    onFrame([this] {
        eng::Actor* a = actor();
        // y grows downwards, so an arm that overshoots to -80 is put back to -84.
        if (!a || a->velocityY() == 0 || !(a->y() > kLoweredY)) return;
        a->setVelocity(0, 0);
        a->setY(kLoweredY);
    });
}

bool BracciaB::pressAllowed() const {
    return core::keyIs(engine(), "posterLAB", 1);
}

void BracciaB::startFeedback(eng::Actor& piece) {
    // endFeedback has to take off exactly this offset, or each press would leave the arm lower.
    piece.moveBy(0, kNudge);
}
void BracciaB::endFeedback(eng::Actor& piece) {
    piece.moveBy(0, -kNudge);
}

void BracciaB::result() {
    core::setObjMapEntry(engine(), "posterLAB", 0);
    setOnEvery(scene(), kArm, "bracciaB", "abi", false);
    for (const eng::ActorRef& ref : scene().actorsOfType(kPoster))
        if (eng::Actor* p = ref.get()) p->setVelocity(p->velocityX(), kPosterRise);
    after(kPosterGoneMs, [this] {
        // Posters are looked up again when the timer fires, not kept from the launch.
        for (const eng::ActorRef& ref : scene().actorsOfType(kPoster)) scene().recycle(ref);
    });
}

}  // namespace library
