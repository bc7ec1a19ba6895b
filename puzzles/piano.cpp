/*
 * Sounds a key's note and feeds its digit into a code copied to every key. `press` appends the
 * digit to its own copy; `check` trims the result, writes it back to all keys and compares it with
 * the tune for the current scene. A match sets the progress key at once, while the chime and the
 * change of room follow on timers.
 */
#include "puzzles/piano.h"

#include <string>

#include "core/game_state.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "puzzles/answers.h"

namespace puzzles {

namespace {
constexpr int kSiblingRoom = 75;  // a sibling episode's room, not in this build
constexpr int kNotes[] = {core::sound::kNote1, core::sound::kNote2,
                          core::sound::kNote3};  // by `ran` 1, 2, 3
constexpr double kLookMs = 150, kSuccessMs = 300, kSwitchMs = 500;
const char* const kPressed = "Animation 0";
const char* const kReleased = "Animation 1";
}  // namespace

void OmbraTastoB::init() {
    // The key sounds the same on every press until the scene is entered again.
    ran = engine().randomInt(1, 3);
    onPress([this] { press(); });
}

// Under a close-up, a text or a selection the keys do nothing, not even sound.
void OmbraTastoB::press() {
    if (!core::handsFree(engine())) return;
    // Once it has completed the tune, this key still sounds but no longer moves or adds digits.
    if (abi.boolean()) {
        if (eng::Actor* a = actor()) a->setAnimation(kPressed);
        code = code.text() + input.text();
        runEvent("check");
        after(kLookMs, [this] {
            if (eng::Actor* a = actor()) a->setAnimation(kReleased);
        });
    }
    const double note = ran.number();
    // Any other value plays nothing, which keeps the index within the three entries of `kNotes`.
    if (note == 1 || note == 2 || note == 3) engine().playSound(kNotes[int(note) - 1]);
}

void OmbraTastoB::check() {
    const bool piano = scene().name() == "Piano";
    const size_t window = piano ? 5 : 4;
    std::string played = code.text();
    // One digit comes in per press, so dropping one is enough: in `Piano`, "13635" plus "8" is cut
    // from "136358" to "36358".
    if (played.size() > window) played = eng::textDropFirst(played, 1);
    // Must be stored before the loop, which hands `code` itself to the keys.
    code = played;
    for (const eng::ActorRef& ref : scene().actorsOfType(kKey))
        if (eng::Actor* key = ref.get()) key->setAttribute("ombraTastoB", "code", code);

    if (piano && played == answers::kPianoCode) {
        after(kSuccessMs, [this] { engine().playSound(core::sound::kChime); });
        abi = false;
        core::setObjMapEntry(engine(), "pianoforte", eng::Value(1));
        useUp("seqPiano");
        game("SELEZ") = "z";
        after(kSwitchMs, [this] { core::switchWithFades(engine(), core::room::kMusicRoom); });
    } else if (!piano && played == "1342") {
        after(kSuccessMs, [this] { engine().playSound(core::sound::kChime); });
        abi = false;
        core::setObjMapEntry(engine(), "piano2", eng::Value(1));
        after(kSwitchMs, [this] { core::switchWithFades(engine(), kSiblingRoom); });
    }
}

}  // namespace puzzles
