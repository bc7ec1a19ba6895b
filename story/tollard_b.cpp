#include "story/tollard_b.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/give_item.h"
#include "core/inv_pics_b.h"
#include "core/plot_states.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "core/story_text.h"
#include "engine/engine.h"

namespace story {

using core::BoyPlot;
using core::CardDraw;

namespace {
constexpr const char* kBoysRoom = "stanzaTollard";
constexpr const char* kMusicRoom = "salaMusica";
constexpr core::TextBox kBox{416, 32, 564};

constexpr int kBack = 74;
constexpr int kFather = 1028;
constexpr int kShotOverlay = 314;
constexpr int kBullet = 1016;
constexpr int kBulletLayer = 2;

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
}  // namespace

void TollardB::init() {
    if (inScene(kBoysRoom)) startInBoysRoom();
    if (inScene(kMusicRoom)) startInMusicRoom();
    onFrame([this] { frame(); });
    onTap([this] { tap(); });
    onPress([this] { firstPress(); });
    onPress([this] { secondPress(); });
    onPress([this] { deckHandOver(); });
}

bool TollardB::keyIs(core::BoyPlot state) const {
    return core::boyPlotIs(engine(), state);
}

void TollardB::setKey(core::BoyPlot state) {
    core::setBoyPlot(engine(), state);
}

bool TollardB::cardGameIs(core::CardDraw state) const {
    return core::cardDrawIs(engine(), state);
}

bool TollardB::inScene(const char* name) const {
    return scene().name() == name;
}

void TollardB::say(long row) {
    riga = double(row);
    runEvent("write2");
}

void TollardB::write2() {
    core::tellRow(scene(), eng::boundedIndex(riga.number()), kBox, core::Voice::Dialogue, testoL,
                  testo, FONT);
}

// The two clues open in the close-up as they are given; the medallion half does not.
void TollardB::give(const std::string& item) {
    const bool note = core::isReadable(item, scene().name());
    core::giveItem(engine(), item, note ? core::Shown::InCloseUp : core::Shown::InBar);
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
    if (eng::Actor* a = actor(); a && core::objMapEntry(engine(), core::kBoyPlotKey).number() <= 1)
        a->setOpacity(0);  // from 1 on he has left his room for good
    const eng::List owed = *pendingGifts(engine());
    after(200, [this, owed] {
        givePendingGifts(owed);
        answerResult();
    });
}

// The result of the last tic-tac-toe game.
void TollardB::answerResult() {
    if (keyIs(BoyPlot::Draw)) say(kAfterDraw);
    if (keyIs(BoyPlot::BoyWin)) say(kAfterHisWin);
    if (keyIs(BoyPlot::FatherWin)) {
        say(kAfterFatherWin);
        after(3000, [this] {
            core::hideText(scene());
            setKey(BoyPlot::WantsSoldiers);
            give("indizioDEI");
        });
    }
}

// Each test reads the key anew: one press at 8 only invites, since 7 is tested first.
void TollardB::firstPress() {
    if (!inScene(kBoysRoom)) return;
    if (keyIs(BoyPlot::Invited)) {
        say(kAccepts);
        after(700, [this] { core::switchWithFades(engine(), core::room::kTicTacToe); });
    }
    if (keyIs(BoyPlot::NotSpoken)) {
        say(kInvites);
        setKey(BoyPlot::Invited);
    }
    if (keyIs(BoyPlot::OneSoldier)) {
        if (core::holds(engine(), "soldatino")) {
            handOver("soldatino");
            setKey(BoyPlot::WaitsForDeck);
            runEvent("sparisce");
        }
        if (core::holds(engine(), "soldatino2")) {
            handOver("soldatino2");
            setKey(BoyPlot::WaitsForDeck);
            runEvent("sparisce");
        }
    }
    if (keyIs(BoyPlot::WantsSoldiers)) {
        if (core::holds(engine(), "soldatino")) {
            handOver("soldatino");
            setKey(BoyPlot::OneSoldier);
            runEvent("reward1");
        }
        // The second soldier first: taken without a word, and the piano clue never comes.
        if (core::holds(engine(), "soldatino2")) {
            handOver("soldatino2");
            setKey(BoyPlot::OneSoldier);
        }
    }
}

// A hand-over at 3 has already moved the key on, so row 21 does not follow it.
void TollardB::secondPress() {
    if (!inScene(kBoysRoom)) return;
    if (keyIs(BoyPlot::Draw)) {
        core::hideText(scene());
        setKey(BoyPlot::Invited);
    }
    if (keyIs(BoyPlot::BoyWin)) {
        core::hideText(scene());
        setKey(BoyPlot::Invited);
    }
    if (keyIs(BoyPlot::WantsSoldiers)) {
        say(kWantsSoldiers);
        after(3000, [this] { core::hideText(scene()); });
    }
}

void TollardB::reward1() {
    if (!inScene(kBoysRoom)) return;
    pendingGifts(engine())->push_back(eng::Value("seqPiano"));
    say(kFirstSoldierThanks);
    after(4000, [this] {
        core::hideText(scene());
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
            core::hideText(scene());
        });
    });
}

// ---- The music room

void TollardB::startInMusicRoom() {
    if (eng::Actor* a = actor(); a && !core::objMapIsZero(engine(), "mazzoCarte"))
        a->setOpacity(0);  // shown here only once the deck was taken
    if (keyIs(BoyPlot::ShotsFired)) {
        setKey(BoyPlot::BoyLost);
        core::setCardDraw(engine(), core::CardDraw::BoyLost);
    }
    // A save made between the ending's start and its shots holds -3 with -1, from which no
    // step went on: the ending plays again.
    if (keyIs(BoyPlot::EndingStarted) && cardGameIs(CardDraw::BoyLost)) setKey(BoyPlot::BoyLost);
    if (cardGameIs(CardDraw::BoyLost) && keyIs(BoyPlot::BoyLost)) startEnding();
}

// Once per visit, at any value of the key.
void TollardB::frame() {
    if (!inScene(kMusicRoom)) return;
    if (abi.boolean() && cardGameIs(CardDraw::NotPlayed) &&
        core::objMapIsZero(engine(), "mazzoCarte")) {
        abi = false;
        if (eng::Actor* a = actor()) a->fadeTo(1, 0.7);
        after(700, [this] { say(kAsksForDeck); });
    }
}

// Every press counts, on the options button and the fireplace passage too; one tap can fire
// the shots and then pass the last test.
void TollardB::tap() {
    if (!inScene(kMusicRoom)) return;
    if (!abi.boolean() && keyIs(BoyPlot::WaitsForDeck)) {
        core::hideText(scene());
        setKey(BoyPlot::DeckAsked);
    }
    if (keyIs(BoyPlot::LastLine) && sparaABI.boolean()) shoot();
    if (cardGameIs(CardDraw::Ending)) {
        say(kNeverLoseAgain);
        setKey(BoyPlot::LastLine);
    }
}

void TollardB::deckHandOver() {
    if (!inScene(kMusicRoom)) return;
    if (keyIs(BoyPlot::DeckAsked) && core::holds(engine(), "mazzoCarte")) {
        handOver("mazzoCarte");
        setKey(BoyPlot::CardGame);
        after(500, [this] { core::switchWithFades(engine(), core::room::kCardGame); });
    }
}

// Timed from the room's start.
void TollardB::startEnding() {
    after(20, [this] {
        setKey(BoyPlot::EndingStarted);
        for (const eng::ActorRef& ref : scene().actorsOfType(kFather))
            if (eng::Actor* f = ref.get()) f->setOpacity(1);
        for (const eng::ActorRef& ref : scene().actorsOfType(kBack)) scene().recycle(ref);
    });
    after(520, [this] { say(kOutburst); });
    after(2520, [this] { core::setCardDraw(engine(), core::CardDraw::Ending); });
}

// The save keeps -5, so that a game continued from it plays the ending again; the running game
// goes back to -4 at once with the last test of the same tap. Timed from the tap.
void TollardB::shoot() {
    sparaABI = false;
    setKey(BoyPlot::ShotsFired);
    core::setCardDraw(engine(), core::CardDraw::Ending);
    engine().save();
    after(100, [this] { core::hideText(scene()); });
    after(600, [this] {
        scene().createActor(kShotOverlay, 0, 0, eng::Place::Front);
        engine().playSound(core::sound::kKnock);
        if (eng::Actor* a = actor()) a->setAnimation("Animation 1");
    });
    after(650, [this] { fireBullet(); });
    for (double ms : {800.0, 950.0})
        after(ms, [this] {
            engine().playSound(core::sound::kKnock);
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
        const double fade = core::transitionFade(engine());
        engine().switcher().switchScene(core::room::kEnding, fade, fade,
                                        plat::Color{0x99, 0, 0, 255}, plat::Color{0x66, 0, 0, 255});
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
