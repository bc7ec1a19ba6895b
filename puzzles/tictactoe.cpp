#include "puzzles/tictactoe.h"

#include <array>

#include "core/game_state.h"
#include "core/plot_states.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace puzzles {

namespace {
constexpr double kLockMs = 700, kReplyMs = 500, kDrawMs = 700, kBoyWonMs = 500;
constexpr long kCentre = 4;
const char* const kEmpty = "v";
const char* const kFather = "p";
const char* const kBoy = "c";

// The eight lines, always walked in this order.
constexpr std::array<std::array<long, 3>, 8> kLines = {{
    {0, 1, 2},
    {0, 3, 6},
    {0, 4, 8},
    {1, 4, 7},
    {3, 4, 5},
    {2, 4, 6},
    {2, 5, 8},
    {6, 7, 8},
}};
constexpr std::array<long, 4> kCorners = {0, 2, 6, 8};

std::string numbered(const char* name, int line) {
    return name + std::to_string(line);
}

eng::Value fresh(int n, const char* text) {
    return eng::Value::newList(eng::List(size_t(n), eng::Value(text)));
}
}  // namespace

TictactoeB::TictactoeB() {
    attr("campoLIST", campoLIST, eng::AttrKind::List);
    attr("pos", pos, eng::AttrKind::Number, 0);
    attr("counter", counter, eng::AttrKind::Number, 0);
    attr("checkLIST", checkLIST, eng::AttrKind::List);
    attr("ran", ran, eng::AttrKind::Number, 0);
    attr("angABI", angABI, eng::AttrKind::Bool, false);
    attr("clickABI", clickABI, eng::AttrKind::Bool, true);
    attr("goABI", goABI, eng::AttrKind::Bool, true);
    attr("ABIABI", ABIABI, eng::AttrKind::Bool, true);
    for (int line = 1; line <= 8; ++line) {
        event(numbered("checkPlayerWIN", line), [this, line] { fatherWinTest(line); });
        event(numbered("checkwin", line), [this, line] { completeLine(line); });
        event(numbered("check", line), [this, line] { blockLine(line); });
    }
    event("checkPARI", [this] { drawTest(); });
    event("guarda", [this] { boyReply(); });
    event("rand", [this] { freeMove(); });
}

void TictactoeB::init() {
    campoLIST = fresh(9, kEmpty);
    checkLIST = fresh(3, kEmpty);
    onPress([this] { press(); });
    onFrame([this] { frame(); });
}

// ---- The board

std::string TictactoeB::entry(long index) const {
    return eng::listGet(campoLIST.list(), index).text();
}

void TictactoeB::put(long index) {
    eng::listSet(campoLIST.list(), index, eng::Value(kBoy));
}

// Every live cell holds this cell's board from now on: one list for all.
void TictactoeB::handOn() {
    for (const eng::ActorRef& ref : scene().actorsOfType(kCell))
        if (eng::Actor* cell = ref.get()) cell->setAttribute("tictactoeB", "campoLIST", campoLIST);
}

void TictactoeB::show() {
    for (const eng::ActorRef& ref : scene().actorsOfType(kCell)) {
        eng::Actor* cell = ref.get();
        if (!cell) continue;
        const double at = cell->getAttribute("tictactoeB", "pos").number();
        cell->setAnimation(entry(eng::boundedIndex(at)));
    }
}

void TictactoeB::lockAll(bool accept) {
    ABIABI = accept;
    for (const eng::ActorRef& ref : scene().actorsOfType(kCell))
        if (eng::Actor* cell = ref.get()) cell->setAttribute("tictactoeB", "ABIABI", accept);
}

void TictactoeB::finish(core::BoyPlot result) {
    core::setBoyPlot(engine(), result);
    core::switchWithFades(engine(), core::room::kBoysRoom);
}

// ---- The father's turn

// Every accepted press takes the lock, also one that marks nothing; the lock outlasts the
// boy's 500 ms reply, so the father never marks twice in a row.
void TictactoeB::press() {
    eng::Actor* a = actor();
    if (!a || !ABIABI.boolean()) return;
    lockAll(false);
    after(kLockMs, [this] { lockAll(true); });
    if (!clickABI.boolean() || a->animation() != kEmpty) return;
    engine().playSound(core::sound::kClick);
    a->setAnimation(kFather);
    eng::listSet(campoLIST.list(), eng::boundedIndex(pos.number()), eng::Value(kFather));
    handOn();
    runEvent("checkPlayerWIN1");
}

void TictactoeB::fatherWinTest(int line) {
    const auto& cells = kLines[size_t(line - 1)];
    int count = 0;
    eng::List scratch;
    for (long c : cells) {
        const std::string e = entry(c);
        if (e == kFather) ++count;
        if (e == kBoy) --count;
        scratch.push_back(eng::Value(double(c)));
    }
    checkLIST = eng::Value::newList(std::move(scratch));
    counter = count;
    if (count > 2) {
        finish(core::BoyPlot::FatherWin);
        return;
    }
    runEvent(line < 8 ? numbered("checkPlayerWIN", line + 1) : std::string("checkPARI"));
}

// The father opens, so the ninth mark is his and only this test finds a full board.
void TictactoeB::drawTest() {
    int empty = 0;
    for (const eng::ActorRef& ref : scene().actorsOfType(kCell))
        if (eng::Actor* cell = ref.get(); cell && cell->animation() == kEmpty) ++empty;
    counter = empty;
    if (empty >= 1) {
        after(kReplyMs, [this] {
            runEvent("guarda");
            engine().playSound(core::sound::kClick);
        });
    } else {
        after(kDrawMs, [this] { finish(core::BoyPlot::Draw); });
    }
}

// ---- The boy's turn

void TictactoeB::boyReply() {
    int marks = 0;
    for (long i = 0; i < 9; ++i)
        if (entry(i) == kFather) ++marks;
    counter = marks;
    if (marks > 1) {
        runEvent("checkwin1");
        return;
    }
    // His first mark: any empty cell but the centre, each as likely.
    eng::List candidates;
    for (long i = 0; i < 9; ++i)
        if (i != kCentre && entry(i) == kEmpty) candidates.push_back(eng::Value(double(i)));
    if (candidates.empty()) return;
    checkLIST = eng::Value::newList(candidates);
    const int at = engine().randomInt(0, int(candidates.size()) - 1);
    put(long(candidates[size_t(at)].number()));
    handOn();
    show();
}

// Two of his marks and none of the father's: he takes the third cell and has won.
void TictactoeB::completeLine(int line) {
    const auto& cells = kLines[size_t(line - 1)];
    int count = 0;
    long emptyCell = -1;
    for (long c : cells) {
        const std::string e = entry(c);
        if (e == kBoy) ++count;
        if (e == kFather) --count;
        if (e == kEmpty && emptyCell < 0) emptyCell = c;
    }
    counter = count;
    if (count > 1 && emptyCell >= 0) {
        put(emptyCell);
        for (const eng::ActorRef& ref : scene().actorsOfType(kCell))
            if (eng::Actor* cell = ref.get()) cell->setAttribute("tictactoeB", "clickABI", false);
        handOn();
        show();
        return;
    }
    runEvent(line < 8 ? numbered("checkwin", line + 1) : std::string("check1"));
}

// Only the first open threat in table order is blocked.
void TictactoeB::blockLine(int line) {
    const auto& cells = kLines[size_t(line - 1)];
    int fatherMarks = 0;
    long emptyCell = -1;
    for (long c : cells) {
        const std::string e = entry(c);
        if (e == kFather) ++fatherMarks;
        if (e == kEmpty && emptyCell < 0) emptyCell = c;
    }
    counter = fatherMarks;
    if (emptyCell >= 0 && fatherMarks >= 2) {
        put(emptyCell);
        handOn();
        show();
        return;
    }
    runEvent(line < 8 ? numbered("check", line + 1) : std::string("rand"));
}

void TictactoeB::freeMove() {
    int marks = 0;
    for (long i = 0; i < 9; ++i)
        if (entry(i) == kFather) ++marks;
    counter = marks;
    // The centre: 49, 74 or 99 in 100 with two, three or four of the father's marks.
    if (entry(kCentre) == kEmpty && engine().randomInt(1, 100) < 25 * marks) {
        put(kCentre);
        handOn();
        show();
        return;
    }
    // A random empty corner: a taken one drawn is struck off the list.
    angABI = true;
    eng::List corners;
    for (long c : kCorners) corners.push_back(eng::Value(double(c)));
    checkLIST = eng::Value::newList(std::move(corners));
    eng::ListPtr left = checkLIST.list();
    for (int tries = 0; tries < 4 && angABI.boolean() && !left->empty(); ++tries) {
        const int at = engine().randomInt(0, int(left->size()) - 1);
        ran = at;
        const long corner = long((*left)[size_t(at)].number());
        if (entry(corner) == kEmpty) {
            put(corner);
            handOn();
            show();
            angABI = false;
        } else {
            left->erase(left->begin() + at);
        }
    }
    if (!angABI.boolean()) return;
    // All four corners taken: the first empty cell.
    for (long i = 0; i < 9; ++i) {
        if (entry(i) != kEmpty) continue;
        put(i);
        handOn();
        show();
        break;
    }
    angABI = false;
}

// ---- The end after the boy's win

// All nine cells ask for the same switch on the same frame; the first request is the one.
void TictactoeB::frame() {
    if (clickABI.boolean() || !goABI.boolean()) return;
    goABI = false;
    after(kBoyWonMs, [this] { finish(core::BoyPlot::BoyWin); });
}

}  // namespace puzzles
