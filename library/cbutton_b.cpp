/*
 * Sets a button's look from its number and turns a press into a `rot` for the matching disc, using
 * `abi` as the shared lock.
 */
#include "library/cbutton_b.h"

#include "core/game_state.h"
#include "engine/engine.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kDisc = 515;
constexpr int kButton = 517;
}  // namespace

void CbuttonB::init() {
    if (eng::Actor* button = actor()) button->setAnimation(Ctype.text());
    // No sound of its own.
    onPress([this] {
        eng::Actor* button = actor();
        if (!button || !core::keyIs(engine(), "cassettaROT", 1) || !abi.boolean()) return;
        abi = false;
        // Disarming comes before sending, so that a disc which re-arms the buttons at once is not
        // overridden.
        setOnEvery(scene(), kButton, "CbuttonB", "abi", false);
        for (const eng::ActorRef& ref : scene().actorsOfType(kDisc))
            if (ref && ref->animation() == button->animation()) ref->sendEvent("circleB", "rot");
    });
}

}  // namespace library
