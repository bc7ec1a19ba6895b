/*
 * Carries a press through a fixed chain: press appends a digit and shares the code, timers end the
 * feedback, applyWindow trims and compares, and a match leads to result. The code is copied to all
 * pieces, so whichever is pressed next continues the same text. Subclasses supply the data and the
 * effects.
 */
#include "library/press_sequence.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace library {

namespace {
constexpr double kFeedbackMs = 100;
constexpr double kSettleMs = 100;
constexpr double kResultDelayMs = 200;
}  // namespace

void PressSequence::init() {
    onPress([this] { press(); });
}

// The list can hold empty references, so callers test each one.
std::vector<eng::ActorRef> PressSequence::livePieces() const {
    std::vector<eng::ActorRef> out;
    for (int type : member().pieces)
        for (const eng::ActorRef& ref : scene().actorsOfType(type)) out.push_back(ref);
    return out;
}

void PressSequence::shareCode(const eng::Value& v) {
    for (const eng::ActorRef& ref : livePieces())
        if (ref) ref->setAttribute(member().script, "code", v);
}

void PressSequence::press() {
    eng::Actor* piece = actor();
    if (!piece || !core::handsFree(engine()) || !abi.boolean() || !pressAllowed()) return;
    // Locks only this piece, until the timer 200 ms later; the others still take presses.
    abi = false;
    engine().playSound(member().pressSound);
    code = code.text() + digit(*piece);
    shareCode(code);
    startFeedback(*piece);
    after(kFeedbackMs, [this] {
        if (eng::Actor* p = actor()) endFeedback(*p);
    });
    after(kFeedbackMs + kSettleMs, [this] {
        abi = true;
        applyWindow();
    });
}

// With window 6 and solution "113133", the text "2113133" has 7 characters, loses its first and
// matches.
void PressSequence::applyWindow() {
    const Member& m = member();
    std::string text = code.text();
    if (m.comparesOnlyWhenCut) {
        // In this mode a text that just fills the window is not compared yet; it takes one more
        // character.
        if (text.size() <= m.window) return;
        text = eng::textDropFirst(text, 1);
        code = text;
        if (text != m.solution) {
            shareCode(code);
            return;
        }
    } else {
        if (text.size() > m.window) {
            text = eng::textDropFirst(text, 1);
            code = text;
            shareCode(code);
        }
        if (text != m.solution) return;
    }
    abi = false;
    engine().playSound(core::sound::kChime);
    after(kResultDelayMs, [this] { result(); });
}

}  // namespace library
