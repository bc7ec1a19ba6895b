#include "story/tollard_b.h"

#include <algorithm>

#include "core/give_item.h"
#include "core/save_game.h"
#include "engine/engine.h"
#include "story/story_text.h"

namespace story {

namespace {
constexpr const char* kKey = "tollard";
constexpr const char* kBoysRoom = "stanzaTollard";
constexpr const char* kMusicRoom = "salaMusica";
constexpr TextBox kBox{416, 32, 564};

constexpr int kTicTacToe = 97;
constexpr int kCardScene = 100;  // carteSCENE
constexpr int kFin = 109;
constexpr int kCloseUp = 223;  // closeUpPOP
constexpr double kCloseUpX = 134, kCloseUpY = 38;
constexpr int kBack = 74;
constexpr int kFather = 1028;
constexpr int kShotOverlay = 314;
constexpr int kBullet = 1016;
constexpr int kBulletLayer = 2;
constexpr int kShotSound = 385;

// Rows of the story file the boy says.
constexpr long kInvites = 6, kAccepts = 7, kAfterDraw = 8, kAfterHisWin = 9, kAfterFatherWin = 10;
constexpr long kSecondSoldierThanks = 11, kFirstSoldierThanks = 12, kAsksForDeck = 13;
constexpr long kOutburst = 17, kWantsSoldiers = 21, kNeverLoseAgain = 22;

eng::ListPtr pendingGifts(eng::Engine& engine) {
    eng::Value& v = engine.game("pendingGifts");
    if (!v.isList()) v = eng::Value::newList();
    return v.list();
}

// Takes `item` off the pending gifts; false when it is not there.
bool takePending(eng::Engine& engine, const std::string& item) {
    eng::ListPtr pending = pendingGifts(engine);
    auto it = std::find_if(pending->begin(), pending->end(),
                           [&](const eng::Value& v) { return eng::looseEq(v, eng::Value(item)); });
    if (it == pending->end()) return false;
    pending->erase(it);
    return true;
}

bool readable(const std::string& item) {
    return item == "indizioDEI" || item == "seqPiano";
}
}  // namespace

void TollardB::init() {
    if (inScene(kBoysRoom)) startInBoysRoom();
    if (inScene(kMusicRoom)) startInMusicRoom();
    onFrame([this] { frame(); });
    onTap([this] { tap(); });
    onMouse([this](int state) {
        if (state == 3) firstPress();
    });
    onMouse([this](int state) {
        if (state == 3) secondPress();
    });
    onMouse([this](int state) {
        if (state == 3) deckHandOver();
    });
}

bool TollardB::keyIs(double state) const {
    return eng::looseEq(core::objMapEntry(engine(), kKey), eng::Value(state));
}

void TollardB::setKey(double state) {
    core::setObjMapEntry(engine(), kKey, state);
}

bool TollardB::cardGameIs(double state) const {
    return eng::looseEq(core::objMapEntry(engine(), "cartegame"), eng::Value(state));
}

bool TollardB::inScene(const char* name) const {
    return scene().name() == name;
}

void TollardB::say(long row) {
    riga = double(row);
    runEvent("write2");
}

void TollardB::write2() {
    tellRow(scene(), long(riga.number()), kBox, Voice::Dialogue, testoL, testo, FONT);
}

void TollardB::give(const std::string& item) {
    core::inventoryListOf(engine())->push_back(eng::Value(item));
    if (readable(item)) {
        eng::ActorRef closeUp =
            scene().createActor(kCloseUp, kCloseUpX, kCloseUpY, eng::Place::Front);
        if (eng::Actor* c = closeUp.get()) c->setAnimation(item);
    }
    scene().sendEvent("invB", "refresh");
    scene().setAttribute("invB", "TXT", item);
    scene().sendEvent("invB", "write");
}

// The gift arrives as the delay ends, unless a later visit has already given it.
void TollardB::giveDelayed(const std::string& item) {
    if (takePending(engine(), item)) give(item);
}

void TollardB::handOver(const std::string& item) {
    useUp(item);
    game("SELEZ") = "z";
}

// What an earlier visit ended before it was given, without a line. Gifts promised in this visit
// keep their own delays.
void TollardB::givePendingGifts(const eng::List& owed) {
    for (const eng::Value& item : owed)
        if (takePending(engine(), item.text())) give(item.text());
}

// ---- The boy's room

void TollardB::startInBoysRoom() {
    if (eng::Actor* a = actor(); a && core::objMapEntry(engine(), kKey).number() <= 1)
        a->setOpacity(0);  // from 1 on he has left his room for good
    const eng::List owed = *pendingGifts(engine());
    after(200, [this, owed] {
        givePendingGifts(owed);
        answerResult();
    });
}

// The result of the last tic-tac-toe game.
void TollardB::answerResult() {
    if (keyIs(6)) say(kAfterDraw);
    if (keyIs(5)) say(kAfterHisWin);
    if (keyIs(4)) {
        say(kAfterFatherWin);
        after(3000, [this] {
            hideText(scene());
            setKey(3);
            give("indizioDEI");
        });
    }
}

// Each test reads the key anew: one press at 8 only invites, since 7 is tested first.
void TollardB::firstPress() {
    if (!inScene(kBoysRoom)) return;
    if (keyIs(7)) {
        say(kAccepts);
        after(700, [this] {
            const double fade = game("transiction").number();
            engine().switchScene(kTicTacToe, fade, fade);
        });
    }
    if (keyIs(8)) {
        say(kInvites);
        setKey(7);
    }
    if (keyIs(2)) {
        if (core::holds(engine(), "soldatino")) {
            handOver("soldatino");
            setKey(1);
            runEvent("sparisce");
        }
        if (core::holds(engine(), "soldatino2")) {
            handOver("soldatino2");
            setKey(1);
            runEvent("sparisce");
        }
    }
    if (keyIs(3)) {
        if (core::holds(engine(), "soldatino")) {
            handOver("soldatino");
            setKey(2);
            runEvent("reward1");
        }
        // The second soldier first: taken without a word, and the piano clue never comes.
        if (core::holds(engine(), "soldatino2")) {
            handOver("soldatino2");
            setKey(2);
        }
    }
}

// A hand-over at 3 has already moved the key on, so row 21 does not follow it.
void TollardB::secondPress() {
    if (!inScene(kBoysRoom)) return;
    if (keyIs(6)) {
        hideText(scene());
        setKey(7);
    }
    if (keyIs(5)) {
        hideText(scene());
        setKey(7);
    }
    if (keyIs(3)) {
        say(kWantsSoldiers);
        after(3000, [this] { hideText(scene()); });
    }
}

void TollardB::reward1() {
    if (!inScene(kBoysRoom)) return;
    pendingGifts(engine())->push_back(eng::Value("seqPiano"));
    say(kFirstSoldierThanks);
    after(4000, [this] {
        hideText(scene());
        giveDelayed("seqPiano");
    });
}

void TollardB::sparisce() {
    if (!inScene(kBoysRoom)) return;
    pendingGifts(engine())->push_back(eng::Value("medCAM2"));
    say(kSecondSoldierThanks);
    after(500, [this] {
        giveDelayed("medCAM2");
        after(3000, [this] {
            if (eng::Actor* a = actor()) a->fadeTo(0, 0.4);
            hideText(scene());
        });
    });
}

// ---- The music room

void TollardB::startInMusicRoom() {
    if (eng::Actor* a = actor(); a && !core::objMapIsZero(engine(), "mazzoCarte"))
        a->setOpacity(0);  // shown here only once the deck was taken
    if (keyIs(-5)) {
        setKey(-2);
        core::setObjMapEntry(engine(), "cartegame", -1);
    }
    // A save made between the ending's start and its shots holds -3 with -1, from which no
    // step went on: the ending plays again.
    if (keyIs(-3) && cardGameIs(-1)) setKey(-2);
    if (cardGameIs(-1) && keyIs(-2)) startEnding();
}

// Once per visit, at any value of the key.
void TollardB::frame() {
    if (!inScene(kMusicRoom)) return;
    if (abi.boolean() && cardGameIs(3) && core::objMapIsZero(engine(), "mazzoCarte")) {
        abi = false;
        if (eng::Actor* a = actor()) a->fadeTo(1, 0.7);
        after(700, [this] { say(kAsksForDeck); });
    }
}

// Every press counts, on the options button and the fireplace passage too; one tap can fire
// the shots and then pass the last test.
void TollardB::tap() {
    if (!inScene(kMusicRoom)) return;
    if (!abi.boolean() && keyIs(1)) {
        hideText(scene());
        setKey(0);
    }
    if (keyIs(-4) && sparaABI.boolean()) shoot();
    if (cardGameIs(-3)) {
        say(kNeverLoseAgain);
        setKey(-4);
    }
}

void TollardB::deckHandOver() {
    if (!inScene(kMusicRoom)) return;
    if (keyIs(0) && core::holds(engine(), "mazzoCarte")) {
        handOver("mazzoCarte");
        setKey(-1);
        after(500, [this] {
            const double fade = game("transiction").number();
            engine().switchScene(kCardScene, fade, fade);
        });
    }
}

// Timed from the room's start.
void TollardB::startEnding() {
    after(20, [this] {
        setKey(-3);
        for (const eng::ActorRef& ref : scene().actorsOfType(kFather))
            if (eng::Actor* f = ref.get()) f->setOpacity(1);
        for (const eng::ActorRef& ref : scene().actorsOfType(kBack)) scene().recycle(ref);
    });
    after(520, [this] { say(kOutburst); });
    after(2520, [this] { core::setObjMapEntry(engine(), "cartegame", -3); });
}

// The save keeps -5, so that a game continued from it plays the ending again; the running game
// goes back to -4 at once with the last test of the same tap. Timed from the tap.
void TollardB::shoot() {
    sparaABI = false;
    setKey(-5);
    core::setObjMapEntry(engine(), "cartegame", -3);
    core::saveGame(engine());
    after(100, [this] { hideText(scene()); });
    after(600, [this] {
        scene().createActor(kShotOverlay, 0, 0, eng::Place::Front);
        engine().playSound(kShotSound);
        if (eng::Actor* a = actor()) a->setAnimation("Animation 1");
    });
    after(650, [this] { fireBullet(); });
    for (double ms : {800.0, 950.0})
        after(ms, [this] {
            engine().playSound(kShotSound);
            fireBullet();
        });
    after(1450, [this] {
        for (const eng::ActorRef& ref : scene().actorsOfType(kFather)) {
            if (eng::Actor* f = ref.get()) {
                f->applyImpulse(90, 25);
                f->setSpin(-100);
            }
        }
    });
    after(2950, [this] {
        const double fade = game("transiction").number();
        engine().switchScene(kFin, fade, fade, plat::Color{0x99, 0, 0, 255},
                             plat::Color{0x66, 0, 0, 255});
    });
}

void TollardB::fireBullet() {
    eng::Actor* boy = actor();
    if (!boy) return;
    eng::ActorRef ref =
        scene().createActor(kBullet, boy->x() + 79, boy->y() + 145, eng::Place::Front);
    eng::Actor* bullet = ref.get();
    if (!bullet) return;
    scene().moveToLayer(*bullet, kBulletLayer);
    bullet->applyImpulse(195, 28);
}

}  // namespace story
