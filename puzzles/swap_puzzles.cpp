/*
 * Lets the player exchange pieces two at a time until all stand where they belong. The base class
 * runs selection and swap on attributes copied into every piece, so a press on one piece can find
 * the one selected earlier; the subclasses supply the rules, the place test and the reward. Each
 * accepted press ends by asking the referee piece to count, so `succeed` runs on the referee,
 * whichever piece was pressed.
 */
#include "puzzles/swap_puzzles.h"

#include "core/game_state.h"
#include "core/item_use.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "puzzles/answers.h"

namespace puzzles {

namespace {
constexpr int kCards = 899, kTiles = 943;
constexpr double kBackMs = 400;
constexpr double kTintStrength = 0.75;
const plat::Color kRed{255, 0, 0, 255};

// Target x of each gods' card: the place its number takes in the solved row.
double cardTarget(const std::string& dado, bool& known) {
    for (std::size_t place = 0; place < answers::kGodsRow.size(); ++place) {
        if (dado == std::to_string(answers::kGodsRow[place])) {
            known = true;
            return answers::kGodsPlaceX[place];
        }
    }
    known = false;
    // The 0 is a filler; `inPlace` looks at `known` before it compares.
    return 0;
}

// Slot of the tile picture "Animation k": 11 - k; none for any other name.
bool tileTarget(const std::string& dado, double& slot) {
    const std::string prefix = "Animation ";
    for (int k = 0; k < answers::kTileCount; ++k) {
        if (dado == prefix + std::to_string(k)) {
            // "Animation 3" gives slot 8. Without a match `slot` is left untouched.
            slot = answers::tileSlot(k);
            return true;
        }
    }
    return false;
}
}  // namespace

// ---------------------------------------------------------------- the shared rule

SwapPiece::SwapPiece() {
    attr("dado", dado, eng::AttrKind::Text);
    attr("sel", sel, eng::AttrKind::Bool, false);
    attr("ready", ready, eng::AttrKind::Bool, false);
    attr("me", me, eng::AttrKind::Actor);
    attr("xx", xx, eng::AttrKind::Number);
    attr("yy", yy, eng::AttrKind::Number);
    attr("code", code, eng::AttrKind::Number);
    attr("abi", abi, eng::AttrKind::Bool, true);
    event("reset", [this] { me = self(); });
    event("check", [this] { check(); });
}

void SwapPiece::init() {
    me = self();
    if (eng::Actor* a = actor()) a->setAnimation(dado.text());
    // `onStart` is virtual, so it is called here and not in the constructor, where the subclass's
    // override would not be reached.
    onStart();
    onPress([this] { press(); });
}

// Looks the pieces up afresh on each call and leaves out references that give no actor; the
// callers here use the pointers at once and do not keep them.
std::vector<eng::Actor*> SwapPiece::pieces() const {
    std::vector<eng::Actor*> out;
    for (const eng::ActorRef& ref : scene().actorsOfType(rules().pieceType)) {
        if (eng::Actor* a = ref.get()) out.push_back(a);
    }
    return out;
}

// The two flags decide what a press does: neither set selects, `sel` alone drops the selection,
// `ready` swaps. The key must be 2, and both versions of `succeed` set it to 1, which stops all
// pieces, while `abi` is cleared on the referee alone.
void SwapPiece::press() {
    const Rules& r = rules();
    eng::Actor* piece = actor();
    if (!piece || !core::keyIs(engine(), r.key, eng::Value(2)) || !core::handsFree(engine()) ||
        !abi.boolean()) {
        return;
    }
    engine().playSound(core::sound::kClick);

    if (!ready.boolean() && !sel.boolean()) {
        // Select.
        piece->setTint(kRed, kTintStrength);
        for (eng::Actor* p : pieces()) {
            p->setAttribute(r.behaviour, "ready", true);
            p->setAttribute(r.behaviour, "me", self());
        }
        onSelect();
        sel = true;
        // The loop above also set this piece's own `ready`. Left set, it would make a second press
        // here take the swap branch instead of dropping the selection.
        ready = false;
    } else if (sel.boolean() && !ready.boolean()) {
        // The selected piece again: deselect.
        sel = false;
        piece->clearFilters();
        for (eng::Actor* p : pieces()) {
            p->setAttribute(r.behaviour, "sel", false);
            p->setAttribute(r.behaviour, "ready", false);
            p->sendEvent(r.behaviour, "reset");
        }
    } else if (ready.boolean()) {
        // Another piece is selected: swap the two places.
        eng::Actor* selected = me.actor().get();
        if (selected) onSwap(*selected);
        // The pressed piece's place is saved before `setXY` overwrites it: with this piece at x 10
        // and the selected one at 50, `xx` keeps 10 for the selected one to take.
        xx = piece->x();
        yy = piece->y();
        if (selected) {
            piece->setXY(selected->x(), selected->y());
            selected->setXY(xx.number(), yy.number());
        }
        // Runs even if the selected actor is gone, so no piece is left `ready`.
        for (eng::Actor* p : pieces()) {
            p->setAttribute(r.behaviour, "ready", false);
            p->setAttribute(r.behaviour, "sel", false);
            p->sendEvent(r.behaviour, "reset");
            p->clearFilters();
        }
        me = self();
    }

    // The count is asked for after a selection or deselection too, not just after a swap.
    for (eng::Actor* p : pieces()) {
        if (p->getAttribute(r.behaviour, "dado").text() == r.referee)
            p->sendEvent(r.behaviour, "check");
    }
}

void SwapPiece::check() {
    const Rules& r = rules();
    if (dado.text() != r.referee) return;
    int inPlaceCount = 0;
    for (eng::Actor* p : pieces()) {
        if (inPlace(*p)) ++inPlaceCount;
    }
    code = inPlaceCount;
    if (inPlaceCount == r.pieces) succeed();
}

// ---------------------------------------------------------------- the gods' cards

SwitchBdei::SwitchBdei() {
    attr("TOremove", TOremove, eng::AttrKind::Text);
    event("remove", [this] { core::removeFromInventory(scene(), TOremove.text()); });
}

const SwapPiece::Rules& SwitchBdei::rules() const {
    static const Rules kRules{"switchBdei", kCards, "sportDEI", "1", 6};
    return kRules;
}

// Only x counts: the cards stand in one row, and swaps copy places exactly.
bool SwitchBdei::inPlace(eng::Actor& piece) const {
    bool known = false;
    const double target = cardTarget(piece.getAttribute("switchBdei", "dado").text(), known);
    return known && piece.x() == target;
}

void SwitchBdei::succeed() {
    engine().playSound(core::sound::kMechanism);
    core::setObjMapEntry(engine(), "sportDEI", eng::Value(1));
    // The `remove` event reads `TOremove`, so the name has to be set before it runs.
    TOremove = "indizioDEI";
    runEvent("remove");
    game("SELEZ") = "z";
    abi = false;
    after(kBackMs, [this] { core::switchWithFades(engine(), core::room::kOffice); });
}

// ---------------------------------------------------------------- the corridor tiles

SwitchBcorr::SwitchBcorr() {
    attr("pos", pos, eng::AttrKind::Number);
    attr("otherPOS", otherPOS, eng::AttrKind::Number);
}

const SwapPiece::Rules& SwitchBcorr::rules() const {
    static const Rules kRules{"switchBcorr", kTiles, "PUZcorr2SPORT", "Animation 0", 12};
    return kRules;
}

void SwitchBcorr::onStart() {
    game("SELEZ") = "z";
}

void SwitchBcorr::onSelect() {
    for (eng::Actor* p : pieces()) p->setAttribute("switchBcorr", "otherPOS", pos);
}

// The selected tile takes this tile's slot, and this tile the selected one's former slot.
void SwitchBcorr::onSwap(eng::Actor& selected) {
    // Order matters: with this tile in slot 7 and `otherPOS` 3, the selected tile takes 7 before
    // `pos` becomes 3.
    selected.setAttribute("switchBcorr", "pos", pos);
    pos = otherPOS;
}

bool SwitchBcorr::inPlace(eng::Actor& piece) const {
    // Compares the carried slot number, not the coordinates, so `onSwap` has to stay in step with
    // the swap of places in `press`.
    double slot = 0;
    return tileTarget(piece.getAttribute("switchBcorr", "dado").text(), slot) &&
           eng::looseEq(piece.getAttribute("switchBcorr", "pos"), eng::Value(slot));
}

void SwitchBcorr::succeed() {
    engine().playSound(core::sound::kChime);
    core::setObjMapEntry(engine(), "PUZcorr2SPORT", eng::Value(1));
    abi = false;
    after(kBackMs, [this] { core::switchWithFades(engine(), core::room::kCorridor); });
}

}  // namespace puzzles
