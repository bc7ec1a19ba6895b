#include "story/music_room_objects.h"

#include "core/game_state.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace story {

namespace {
constexpr int kSmallKey = 980;
constexpr double kSettleMs = 500;
constexpr double kKeyCheckMs = 100;
// The small key's pin: 33 px above its centre, in its own turned frame.
constexpr double kPinDx = 0, kPinDy = -33;
}  // namespace

void releaseSmallKeys(eng::Scene& scene) {
    for (const eng::ActorRef& ref : scene.actorsOfType(kSmallKey)) {
        if (eng::Actor* key = ref.get()) {
            key->setGravityEnabled(true);
            key->setFixedRotation(false);
        }
    }
}

// ---------------------------------------------------------------- moose and small key

void ActorEvents_911::init() {
    if (eng::Actor* moose = actor()) moose->setAnimation(core::keyText(engine(), "alce"));
    after(kKeyCheckMs, [this] {
        if (core::keyIs(engine(), "alce", 0) && core::keyIs(engine(), "chiavetta", 1))
            releaseSmallKeys(scene());
    });
    // Left within 500 ms of the eye, the moose would stay at 1 for good (the eye is used up);
    // it finishes the step on the next visit instead.
    if (core::keyIs(engine(), "alce", 1)) after(kSettleMs, [this] { finish(); });

    // Any state: the moose takes the eye whenever it is selected.
    onPress([this] {
        if (!core::holds(engine(), "occhioAlce")) return;
        engine().playSound(core::sound::kKey);
        useUp("occhioAlce");
        game("SELEZ") = "z";
        engine().playSound(core::sound::kClick);
        core::setObjMapEntry(engine(), "alce", eng::Value(1));
        if (eng::Actor* a = actor()) a->setAnimation("1");
        after(kSettleMs, [this] { finish(); });
    });
}

void ActorEvents_911::finish() {
    engine().playSound(core::sound::kRelease);
    core::setObjMapEntry(engine(), "alce", eng::Value(0));
    if (eng::Actor* a = actor()) a->setAnimation("0");
    releaseSmallKeys(scene());
}

void ActorEvents_980::init() {
    eng::Actor* key = actor();
    if (!key) return;
    key->setFixedRotation(true);
    key->setGravityEnabled(false);
    scene().pinToGround(*key, kPinDx, kPinDy);
}

// ---------------------------------------------------------------- painting

void ActorEvents_915::init() {
    if (core::keyIs(engine(), "pianoforte", 0)) {
        scene().recycle(self());
    } else if (core::keyIs(engine(), "pianoforte", 1)) {
        after(kSettleMs, [this] {
            core::setObjMapEntry(engine(), "pianoforte", eng::Value(0));
            engine().playSound(core::sound::kSting);
            if (eng::Actor* a = actor()) a->fadeTo(0, 0.5);
        });
    }
}

// ---------------------------------------------------------------- medallion and shutter

void ActorEvents_917::init() {
    if (eng::Actor* a = actor()) a->setAnimation(core::keyText(engine(), "medagliaCamino"));
    onPress([this] {
        if (core::handsFree(engine()) && core::keyNumber(engine(), "medagliaCamino") > 0)
            core::switchWithFades(engine(), core::room::kFireplace);
    });
}

void ActorEvents_913::init() {
    // Transparent, the opening behind it shows.
    if (core::keyIs(engine(), "medagliaCamino", 0) && actor()) actor()->setOpacity(0);
    onPress([this] {
        if (core::keyIs(engine(), "medagliaCamino", 0)) {
            engine().playSound(core::sound::kDoor);
            core::switchWithFades(engine(), core::room::kCellar);
        }
    });
}

// ---------------------------------------------------------------- hatch and large medallion

void TwoPieceTarget::init() {
    showState();
    onPress([this] { press(); });
}

void TwoPieceTarget::showState() {
    if (eng::Actor* a = actor()) a->setAnimation(core::keyText(engine(), p_.key));
}

void TwoPieceTarget::place(const std::string& piece, int newState) {
    engine().playSound(core::sound::kChime);
    core::setObjMapEntry(engine(), p_.key, eng::Value(newState));
    showState();
    useUp(piece);
    game("SELEZ") = "z";
}

// The tests run in this order and each reads the state anew, so one press places at most one
// piece; the press that places the second piece also runs the last test.
void TwoPieceTarget::press() {
    eng::Engine& e = engine();
    auto inState = [&](int s) { return core::keyIs(e, p_.key, s); };
    auto middle = [&] { return inState(p_.afterFirst) || inState(p_.afterSecond); };
    if (middle() && core::holds(e, p_.firstPiece)) place(p_.firstPiece, p_.lastButOne);
    if (middle() && core::holds(e, p_.secondPiece)) place(p_.secondPiece, p_.lastButOne);
    if (inState(p_.first) && core::holds(e, p_.firstPiece)) place(p_.firstPiece, p_.afterFirst);
    if (inState(p_.first) && core::holds(e, p_.secondPiece)) place(p_.secondPiece, p_.afterSecond);
    // Whatever is selected; every press here schedules the finish again.
    if (inState(p_.lastButOne)) {
        e.playSound(core::sound::kMechanism);
        after(kSettleMs, [this] { finish(); });
    }
}

ActorEvents_919::ActorEvents_919()
    : TwoPieceTarget({"sportelloSalaMusica", 4, 3, 2, 1, "med1", "med2"}) {}

void ActorEvents_919::finish() {
    core::setObjMapEntry(engine(), "sportelloSalaMusica", eng::Value(0));
    if (eng::Actor* a = actor()) a->setAnimation("0");
    engine().playSound(core::sound::kFurniture);
}

ActorEvents_922::ActorEvents_922()
    : TwoPieceTarget({"medagliaCamino", 3, 2, 1, 0, "medCAM1", "medCAM2"}) {}

void ActorEvents_922::finish() {
    core::switchWithFades(engine(), core::room::kMusicRoom);
}

}  // namespace story
