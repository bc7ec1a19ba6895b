/*
 * Gives `PressSequence` what is particular to this keypad: its actor type, solution, digits, red
 * feedback and what follows success.
 */
#include "library/tasti_letto_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace library {

namespace {
constexpr int kKey = 549;
constexpr plat::Color kRed{255, 0, 0, 255};
constexpr double kTintStrength = 0.8;
constexpr int kNextScene = 21;
constexpr double kSwitchDelayMs = 500;
}  // namespace

const PressSequence::Member& TastiLettoB::member() const {
    // Built on the first call and shared by all keys; being static, it outlives the call that
    // returns a reference to it.
    static const Member m{"tastiLettoB", {kKey}, core::sound::kClick, 7, "2550797", true};
    return m;
}

void TastiLettoB::init() {
    // `digit` reads the animation name back, so this look also decides what the key enters.
    if (eng::Actor* key = actor()) key->setAnimation(Anim.text());
    code = "00";
    PressSequence::init();
}

void TastiLettoB::startFeedback(eng::Actor& piece) {
    piece.setTint(kRed, kTintStrength);
}
void TastiLettoB::endFeedback(eng::Actor& piece) {
    piece.clearFilters();
}

void TastiLettoB::result() {
    core::setObjMapEntry(engine(), "seqletto", 2);
    // Keys that were not pressed are shut and tinted too, for the half second before the scene
    // changes.
    for (const eng::ActorRef& ref : scene().actorsOfType(kKey)) {
        eng::Actor* k = ref.get();
        if (!k) continue;
        k->setAttribute("tastiLettoB", "abi", false);
        k->setTint(kRed, kTintStrength);
    }
    after(kSwitchDelayMs, [this] { core::switchWithFades(engine(), kNextScene); });
}

}  // namespace library
