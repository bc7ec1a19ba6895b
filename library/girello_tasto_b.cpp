/*
 * Passes a press on to its linked disc: first the direction from `dx`, then the `rot` that starts
 * the turn.
 */
#include "library/girello_tasto_b.h"

#include "core/sounds.h"
#include "engine/engine.h"

namespace library {

namespace {
constexpr const char* kDiscScript = "girelloB";
}  // namespace

void GirelloTastoB::init() {
    if (eng::Actor* button = actor(); button && dx.boolean()) button->setAnimation("Animation 1");
    onPress([this] {
        engine().playSound(core::sound::kClick);
        eng::Actor* disc = G.actor().get();
        if (!disc || disc->getAttribute(kDiscScript, "rot").boolean() ||
            !disc->getAttribute(kDiscScript, "abi").boolean())
            return;
        // Set before `rot` and only on an idle disc, since the disc reads it on every turning
        // frame.
        disc->setAttribute(kDiscScript, "dx", dx);
        disc->sendEvent(kDiscScript, "rot");
    });
}

}  // namespace library
