/*
 * Runs a swap puzzle for a row of five dice. A press goes through `swapPress` and then sends
 * `check` to die 1, which compares each die's x with its home and, when all five match, writes the
 * solved key after a delay and starts a fade. On a later visit `init` reads that key and sets up
 * the solved look instead.
 */
#include "library/switch_b_dadi.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "library/swap_selection.h"

namespace library {

namespace {
constexpr int kDie = 827;
constexpr const char* kScript = "switchBdadi";
constexpr const char* kPuzzleKey = "dadi";
constexpr double kSolvedDelayMs = 400;
constexpr double kFadeSec = 0.4;
// Home x of die k at index k - 1 (y is not tested): dice 5, 4, 2, 3, 1 from the left.
constexpr double kHomeX[5] = {262, 158, 210, 106, 54};
// The faces after the solution, die k at index k - 1; die 4 is gone.
constexpr const char* kSolvedFaces[5] = {"Animation 2", "Animation 4", "Animation 0", nullptr,
                                         "Animation 3"};

// The die's number 1-5, or 0 for any other value.
int numberOf(const eng::Value& anim) {
    // The range is tested before the cast, and 2.5 gives 0 because int(2.5) is 2. Callers test for
    // 0 before they index a table at k - 1.
    const double k = anim.number();
    return k >= 1 && k <= 5 && k == double(int(k)) ? int(k) : 0;
}
}  // namespace

void SwitchBdadi::init() {
    me = self();
    eng::Actor* die = actor();
    if (!die) return;
    die->setAnimation(dado.text());
    if (core::keyIs(engine(), kPuzzleKey, 0)) {
        // `press` does not look at the puzzle key, so `abi` is what keeps a solved row still on
        // later visits.
        abi = false;
        const int k = numberOf(anim);
        // Must return before the faces are read: the entry for die 4 is a null pointer.
        if (k == 4) {
            scene().recycle(self());
            return;
        }
        if (k != 0) die->setAnimation(kSolvedFaces[k - 1]);
    }
    onPress([this] { press(); });
}

void SwitchBdadi::press() {
    if (!core::keyIs(engine(), "quadroDenti", 0) || !core::handsFree(engine()) || !abi.boolean())
        return;
    eng::Actor* die = actor();
    if (!die) return;
    engine().playSound(core::sound::kClick);
    swapPress(scene(), *die, self(), kDie, kScript, {ready, sel, me, xx, yy});
    // To every script of die 1; only its `check` tests.
    for (const eng::ActorRef& ref : scene().actorsOfType(kDie))
        if (ref && numberOf(ref->getAttribute(kScript, "anim")) == 1) ref->sendEventToAll("check");
}

void SwitchBdadi::check() {
    if (numberOf(anim) != 1) return;
    code = 0;
    for (const eng::ActorRef& ref : scene().actorsOfType(kDie)) {
        eng::Actor* d = ref.get();
        if (!d) continue;
        const int k = numberOf(d->getAttribute(kScript, "anim"));
        // Die 3 is home at x 210. A die that is gone or has no valid number is not counted, so it
        // cannot help the total reach 5.
        if (k != 0 && d->x() == kHomeX[k - 1]) code = code.number() + 1;
    }
    if (!eng::looseEq(code, eng::Value(5))) return;
    engine().playSound(core::sound::kMechanism);
    after(kSolvedDelayMs, [this] {
        core::setObjMapEntry(engine(), kPuzzleKey, 0);
        abi = false;
        for (const eng::ActorRef& ref : scene().actorsOfType(kDie))
            if (ref && numberOf(ref->getAttribute(kScript, "anim")) == 2)
                ref->sendEvent(kScript, "die");
    });
}

void SwitchBdadi::die() {
    eng::Actor* d = actor();
    if (!d) return;
    d->fadeTo(0, kFadeSec);
    after(kFadeSec * 1000, [this] { scene().recycle(self()); });
}

}  // namespace library
