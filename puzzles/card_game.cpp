#include "puzzles/card_game.h"

#include "core/game_state.h"
#include "core/plot_states.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "core/story_text.h"
#include "engine/engine.h"

namespace puzzles {

namespace {
constexpr double kTurnSec = 0.3;
constexpr double kFaceMs = 300;         // the card shows its face halfway through the turn
constexpr double kFatherLineMs = 1000;  // from the father's press
constexpr double kBoysTurnMs = 4000;    // from the father's press
constexpr double kBoyLineMs = 1000;     // from the boy's turn
constexpr long kFatherCardRow = 15, kBoyCardRow = 16;
constexpr core::TextBox kBox{380, 32, 624};
const char* const kFatherCard = "Animation 10";  // the seven of blood
const char* const kBoyCard = "Animation 15";     // the three of skulls

}  // namespace

void ActorEvents_963::init() {
    me = self();
    // A card pressed before the room's autosave leaves a save at 2 with this scene to continue
    // in; the draw it began is gone, so it starts afresh as from 3.
    if (core::cardDrawIs(engine(), core::CardDraw::FatherTurning))
        core::setCardDraw(engine(), core::CardDraw::NotPlayed);
    onPress([this] { press(); });
    onTap([this] { tap(); });
}

// Only the first press counts: from then on the state is no longer 3.
void ActorEvents_963::press() {
    eng::Actor* a = actor();
    if (!a || !core::cardDrawIs(engine(), core::CardDraw::NotPlayed)) return;
    core::setCardDraw(engine(), core::CardDraw::FatherTurning);
    engine().playSound(core::sound::kKnock);
    a->growTo(0, a->scaleY(), kTurnSec);
    after(kFaceMs, [this] {
        if (eng::Actor* c = actor()) {
            c->setAnimation(kFatherCard);
            c->growTo(1, c->scaleY(), kTurnSec);
        }
    });
    after(kFatherLineMs, [this] {
        riga = double(kFatherCardRow);
        core::setCardDraw(engine(), core::CardDraw::FatherShown);
        runEvent("write2");
    });
    after(kBoysTurnMs, [this] { runEvent("carta"); });
}

// The boy's card is the first live card in the scene's order other than the father's.
void ActorEvents_963::boysTurn() {
    if (!core::cardDrawIs(engine(), core::CardDraw::FatherShown)) return;
    eng::ActorRef boys;
    for (const eng::ActorRef& ref : scene().actorsOfType(kCard)) {
        if (ref.live() && !(ref == me.actor())) {
            boys = ref;
            break;
        }
    }
    core::setCardDraw(engine(), core::CardDraw::BoyTurning);
    engine().playSound(core::sound::kKnock);
    if (eng::Actor* c = boys.get()) c->growTo(0, c->scaleY(), kTurnSec);
    after(kFaceMs, [boys] {
        if (eng::Actor* c = boys.get()) {
            c->setAnimation(kBoyCard);
            c->growTo(1, c->scaleY(), kTurnSec);
        }
    });
    after(kBoyLineMs, [this] {
        riga = double(kBoyCardRow);
        runEvent("write2");
        core::setCardDraw(engine(), core::CardDraw::BoyLost);
    });
}

void ActorEvents_963::write2() {
    core::tellRow(scene(), eng::boundedIndex(riga.number()), kBox, core::Voice::Dialogue, testoL,
                  testo, FONT);
}

// All six cards hear the same tap and ask for the same switch; the first request is the one.
void ActorEvents_963::tap() {
    if (!core::cardDrawIs(engine(), core::CardDraw::BoyLost)) return;
    core::setBoyPlot(engine(), core::BoyPlot::BoyLost);
    core::switchWithFades(engine(), core::room::kMusicRoom);
}

}  // namespace puzzles
