/*
 * Slides numbered tiles over a board that one piece keeps for the rest. A press on another piece
 * takes a fresh copy of that board, makes the move in it and writes it back, and the keeper then
 * tests the rows. The start-up steps depend on their order: keeper chosen, keeper found by every
 * piece, values entered.
 */
#include "library/swap_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kPiece = 524;
constexpr const char* kScript = "swapB";
// Cells count from 1, five to a row, and serve directly as indices, so entry 0 is spare. The field
// is 7-9, 12-14 and 17-19; its neighbours run from 2 to 24, all inside the list.
constexpr int kCells = 25;
constexpr int kMasterCell = 7;
constexpr int kGapCell = 13;
constexpr double kSoundDelayMs = 200;
constexpr double kSwitchDelayMs = 1000;
constexpr int kNextScene = 50;  // the sibling episode's; not in this game's table

double cellValue(const eng::ListPtr& board, int cell) {
    return eng::listGet(board, cell).number();
}
}  // namespace

void SwapB::init() {
    // The board is built in three steps, 50 ms apart.
    after(50, [this] {
        if (eng::Actor* piece = actor()) piece->setAnimation(Xmax.text());
        if (!eng::looseEq(pezzo, eng::Value(kMasterCell))) return;
        master = true;
        // Only 0 means free, so a wall's 1 blocks a slide just as a tile's value does.
        eng::List walls(kCells, eng::Value(1));
        walls[kGapCell] = 0;
        walls[kMasterCell] = Xmax;
        position = eng::Value::newList(std::move(walls));
    });
    after(100, [this] {
        for (const eng::ActorRef& ref : scene().actorsOfType(kPiece))
            if (ref && ref->getAttribute(kScript, "master").boolean()) MASTERobj = ref;
    });
    after(150, [this] {
        if (master.boolean()) return;
        eng::Actor* m = MASTERobj.actor().get();
        if (!m) return;
        // Reread just before adding this piece's value; an older copy would erase what other
        // pieces have entered.
        eng::ListPtr board = masterBoard();
        eng::listSet(board, eng::boundedIndex(pezzo.number()), Xmax);
        position = eng::Value(board);
        handBack();
    });
    onPress([this] {
        if (core::handsFree(engine()) && abi.boolean()) press();
    });
}

eng::ListPtr SwapB::masterBoard() const {
    eng::Actor* m = MASTERobj.actor().get();
    eng::ListPtr from = m ? m->getAttribute(kScript, "position").list() : nullptr;
    return eng::Value::newList(from ? *from : eng::List{}).list();
}

void SwapB::handBack() {
    if (eng::Actor* m = MASTERobj.actor().get()) m->setAttribute(kScript, "position", position);
}

// Before the master is known the piece has no board to copy: nothing moves, nothing fails.
void SwapB::press() {
    // Other pieces may have moved since this one's last press, so its own copy may be stale.
    if (!master.boolean()) position = eng::Value(masterBoard());
    runEvent("check");
}

void SwapB::check() {
    eng::Actor* piece = actor();
    eng::ListPtr board = position.list();
    if (!piece || !board) return;
    const long cell = eng::boundedIndex(pezzo.number());
    const double tile = scene().data().tileW;
    struct Move {
        long delta;
        double dx, dy;
    };
    const Move moves[] = {{-5, 0, -tile}, {+5, 0, tile}, {+1, tile, 0}, {-1, -tile, 0}};
    for (const Move& m : moves) {
        // From cell 12 with the gap at 13, +1 matches: 12 becomes 0, 13 takes Xmax and the piece
        // moves one tile right.
        if (!eng::looseEq(eng::listGet(board, cell + m.delta), eng::Value(0))) continue;
        engine().playSound(core::sound::kClick);
        piece->moveBy(m.dx, m.dy);
        eng::listSet(board, cell, 0);
        pezzo = cell + m.delta;
        eng::listSet(board, cell + m.delta, Xmax);
        handBack();
        // `cell` still names the place just left, so no further direction may be tried.
        break;
    }
    // Sent even when nothing slid.
    if (eng::Actor* m = MASTERobj.actor().get()) m->sendEvent(kScript, "go");
}

void SwapB::go() {
    eng::ListPtr board = position.list();
    auto row = [&](int first) {
        return cellValue(board, first) + cellValue(board, first + 1) + cellValue(board, first + 2);
    };
    // The gap counts as 0 in its row.
    if (!core::keyIs(engine(), "comodino", 0) || row(7) != 10 || row(12) != 12 || row(17) != 7)
        return;
    // Locking every piece first keeps presses from moving tiles or solving again during the 1.2 s
    // before the switch.
    abi = false;
    setOnEvery(scene(), kPiece, kScript, "abi", false);
    runEvent("MNG");
    useUp("foglioswitch");
    after(kSoundDelayMs, [this] { engine().playSound(core::sound::kChime); });
    after(kSoundDelayMs + kSwitchDelayMs, [this] {
        core::setObjMapEntry(engine(), "switchSPORT", 4);
        core::switchWithFades(engine(), kNextScene);
    });
}

}  // namespace library
