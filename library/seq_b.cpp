/*
 * Opens tiles in ascending order: a press compares the tile's `num` with the count `oldnum`, then
 * either moves the count on or sets it back to 0 and closes the tiles. Each tile holds its own
 * copy of the count, so both branches must write to all of them.
 */
#include "library/seq_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kTile = 527;
constexpr const char* kScript = "seqB";
constexpr int kLastTile = 16;
constexpr const char* kClue = "fogliopath";
constexpr int kNextScene = 21;
constexpr double kSwitchDelayMs = 500;
}  // namespace

void SeqB::init() {
    onPress([this] { press(); });
}

void SeqB::press() {
    eng::Actor* tile = actor();
    // An open tile ignores presses, so pressing it again does not count as out of turn.
    if (!tile || !core::handsFree(engine()) || tile->animation() != "close") return;
    // With `oldnum` at 4, tile 5 opens and every tile then holds 5; pressing tile 7 next fails 7
    // == 6 and resets them all.
    if (num.number() == oldnum.number() + 1) {
        engine().playSound(core::sound::kClick);
        tile->setAnimation("open");
        setOnEvery(scene(), kTile, kScript, "oldnum", num);
        if (num.number() != kLastTile) return;
        engine().playSound(core::sound::kChime);
        core::setObjMapEntry(engine(), "comodino", 4);
        useUp(kClue);
        after(kSwitchDelayMs, [this] { core::switchWithFades(engine(), kNextScene); });
        return;
    }
    // Out of turn: every tile closes, each with its own sound.
    for (const eng::ActorRef& ref : scene().actorsOfType(kTile)) {
        eng::Actor* t = ref.get();
        if (!t) continue;
        t->setAttribute(kScript, "oldnum", 0);
        t->setAnimation("close");
        engine().playSound(core::sound::kChime);
    }
}

}  // namespace library
