/*
 * Decides what a press means from the piece's own `ready` and `sel`, and keeps these in step
 * across all pieces of the type. `SwapState` holds references, so writes through `s` change the
 * caller's own values, not copies.
 */
#include "library/swap_selection.h"

#include "core/game_state.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr plat::Color kRed{255, 0, 0, 255};
constexpr double kTintStrength = 0.75;
}  // namespace

void swapPress(eng::Scene& scene, eng::Actor& piece, const eng::ActorRef& self, int typeId,
               const std::string& script, SwapState s) {
    if (!s.ready.boolean() && !s.sel.boolean()) {
        piece.setTint(kRed, kTintStrength);
        setOnEvery(scene, typeId, script, "ready", true);
        setOnEvery(scene, typeId, script, "me", self);
        // These two come after the writes to every piece, which include this one: `sel` true with
        // `ready` false is what marks the selected piece.
        s.sel = true;
        s.ready = false;
    } else if (!s.ready.boolean()) {
        s.sel = false;
        piece.clearFilters();
        setOnEvery(scene, typeId, script, "sel", false);
        setOnEvery(scene, typeId, script, "ready", false);
        sendToEvery(scene, typeId, script, "reset");
    } else {
        s.xx = piece.x();
        s.yy = piece.y();
        // The swap must come before the loop below, since the `reset` of the puzzles' scripts
        // points `me` back at the piece itself.
        if (eng::Actor* selected = s.me.actor().get()) {
            piece.setXY(selected->x(), selected->y());
            selected->setXY(s.xx.number(), s.yy.number());
        }
        for (const eng::ActorRef& ref : scene.actorsOfType(typeId)) {
            eng::Actor* p = ref.get();
            if (!p) continue;
            p->setAttribute(script, "ready", false);
            p->setAttribute(script, "sel", false);
            p->sendEvent(script, "reset");
            p->clearFilters();
        }
        s.me = self;
    }
}

}  // namespace library
