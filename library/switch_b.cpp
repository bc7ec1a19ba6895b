/*
 * Runs a swap puzzle in which each piece carries its part of the state. A tap goes through
 * `swapPress` and then asks piece 1 to `check`, which counts the pieces standing on their targets.
 * At nine it waits, writes the solved key and sends `die` to every piece; each then fades and is
 * recycled.
 */
#include "library/switch_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "library/piece_sets.h"
#include "library/swap_selection.h"

namespace library {

namespace {
constexpr int kPiece = 676;
constexpr const char* kScript = "switchB";
constexpr const char* kPuzzleKey = "pellovopezzi";
constexpr double kSolvedDelayMs = 400;
constexpr double kFadeSec = 0.4;

struct Cell {
    double x, y;
};
// The cell of piece k at index k - 1; the numbering does not follow reading order.
constexpr Cell kTargets[9] = {{53, 43},   {153, 43}, {103, 43}, {103, 93}, {53, 93},
                              {103, 143}, {53, 143}, {153, 93}, {153, 143}};
}  // namespace

void SwitchB::init() {
    me = self();
    if (core::keyIs(engine(), kPuzzleKey, 0)) {
        scene().recycle(self());  // solved on an earlier visit
        return;
    }
    after(50, [this] {
        if (eng::Actor* a = actor()) a->setAnimation(anim.text());
    });
    // The finger's release over the piece, not its press.
    onRelease([this] { tap(); });
}

void SwitchB::tap() {
    if (!core::handsFree(engine()) || !core::keyIs(engine(), "sportelloarmadio", 0) ||
        !core::keyIs(engine(), kPuzzleKey, 1))
        return;
    eng::Actor* piece = actor();
    if (!piece) return;
    engine().playSound(core::sound::kClick);
    swapPress(scene(), *piece, self(), kPiece, kScript, {ready, sel, me, xx, yy});
    for (const eng::ActorRef& ref : scene().actorsOfType(kPiece))
        if (ref && eng::looseEq(ref->getAttribute(kScript, "anim"), eng::Value("1")))
            ref->sendEvent(kScript, "check");
}

void SwitchB::check() {
    if (!eng::looseEq(anim, eng::Value(1))) return;
    code = 0;
    for (const eng::ActorRef& ref : scene().actorsOfType(kPiece)) {
        eng::Actor* p = ref.get();
        if (!p) continue;
        const double k = p->getAttribute(kScript, "anim").number();
        // Keeps the table index within 0 to 8: the numbers 0, 10 and 2.5 are skipped, and the
        // range is tested before the cast to int.
        if (!(k >= 1 && k <= 9) || k != double(int(k))) continue;
        const Cell& c = kTargets[int(k) - 1];
        // Exact comparison works because a swap hands over coordinates unchanged; piece 4, for
        // one, counts only at (103, 93).
        if (p->x() == c.x && p->y() == c.y) code = code.number() + 1;
    }
    if (!eng::looseEq(code, eng::Value(9)) || !core::keyIs(engine(), kPuzzleKey, 1)) return;
    engine().playSound(core::sound::kMechanism);
    after(kSolvedDelayMs, [this] {
        // Set before the fade starts: with the key at 0, `tap` refuses presses while the pieces
        // vanish.
        core::setObjMapEntry(engine(), kPuzzleKey, 0);
        sendToEvery(scene(), kPiece, kScript, "die");
    });
}

void SwitchB::die() {
    eng::Actor* piece = actor();
    if (!piece) return;
    piece->fadeTo(0, kFadeSec);
    // `fadeTo` takes seconds and `after` milliseconds: 0.4 becomes 400, so the piece goes when its
    // fade ends.
    after(kFadeSec * 1000, [this] { scene().recycle(self()); });
}

}  // namespace library
