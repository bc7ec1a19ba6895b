#include "puzzles/card_game.h"

#include "engine/engine.h"
#include "puzzles/puzzle_progress.h"
#include "story/story_text.h"

namespace puzzles {

namespace {
constexpr int kMusicRoom = 90;  // salaMusica
constexpr int kTurnSound = 385;
constexpr double kTurnSec = 0.3;
constexpr double kFaceMs = 300;         // the card shows its face halfway through the turn
constexpr double kFatherLineMs = 1000;  // from the father's press
constexpr double kBoysTurnMs = 4000;    // from the father's press
constexpr double kBoyLineMs = 1000;     // from the boy's turn
constexpr long kFatherCardRow = 15, kBoyCardRow = 16;
constexpr story::TextBox kBox{380, 32, 624};
const char* const kKey = "cartegame";
const char* const kFatherCard = "Animation 10";  // the seven of blood
const char* const kBoyCard = "Animation 15";     // the three of skulls

bool stateIs(eng::Engine& engine, double state) {
    return keyIs(engine, kKey, eng::Value(state));
}

}  // namespace

void ActorEvents_963::init() {
    me = self();
    // A card pressed before the room's autosave leaves a save at 2 with this scene to continue
    // in; the draw it began is gone, so it starts afresh as from 3.
    if (stateIs(engine(), 2)) setKey(engine(), kKey, eng::Value(3));
    onMouse([this](int state) {
        if (state == 3) press();
    });
    onTap([this] { tap(); });
}

// Only the first press counts: from then on the state is no longer 3.
void ActorEvents_963::press() {
    eng::Actor* a = actor();
    if (!a || !stateIs(engine(), 3)) return;
    setKey(engine(), kKey, eng::Value(2));
    engine().playSound(kTurnSound);
    a->growTo(0, a->scaleY(), kTurnSec);
    after(kFaceMs, [this] {
        if (eng::Actor* c = actor()) {
            c->setAnimation(kFatherCard);
            c->growTo(1, c->scaleY(), kTurnSec);
        }
    });
    after(kFatherLineMs, [this] {
        riga = double(kFatherCardRow);
        setKey(engine(), kKey, eng::Value(1));
        runEvent("write2");
    });
    after(kBoysTurnMs, [this] { runEvent("carta"); });
}

// The boy's card is the first live card in the scene's order other than the father's.
void ActorEvents_963::boysTurn() {
    if (!stateIs(engine(), 1)) return;
    eng::ActorRef boys;
    for (const eng::ActorRef& ref : scene().actorsOfType(kCard)) {
        if (ref.live() && !(ref == me.actor())) {
            boys = ref;
            break;
        }
    }
    setKey(engine(), kKey, eng::Value(0));
    engine().playSound(kTurnSound);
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
        setKey(engine(), kKey, eng::Value(-1));
    });
}

void ActorEvents_963::write2() {
    story::tellRow(scene(), long(riga.number()), kBox, story::Voice::Dialogue, testoL, testo, FONT);
}

// All six cards hear the same tap and ask for the same switch; the first request is the one.
void ActorEvents_963::tap() {
    if (!stateIs(engine(), -1)) return;
    setKey(engine(), "tollard", eng::Value(-2));
    switchWithFades(engine(), kMusicRoom);
}

}  // namespace puzzles
