/*
 * Runs a quarter turn as a chain: startTurn() locks the discs and pins the tiles, step() rotates
 * frame by frame, settle() frees and aligns the tiles, and check() either unlocks the discs or
 * finishes the puzzle. `rot` marks the moving phase of this disc, while `abi` is written on every
 * disc and stays false until the test is done. `counter` has two uses, first as the index of the
 * next joint slot and then as the frame count, so it is reset between them.
 */
#include "library/girello_b.h"

#include <array>
#include <string_view>

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kDisc = 812;
constexpr int kTile = 810;
constexpr const char* kScript = "girelloB";
// Together with kStepDeg this must make 90 degrees, or the carried tiles would stop away from the
// rim points.
constexpr int kSteps = 45;
constexpr double kStepDeg = 2;
constexpr double kCheckDelayMs = 100;
constexpr double kSwitchDelayMs = 500;
constexpr int kNextScene = 75;  // the sibling episode's; not in this game's table
constexpr int kRingLayer = 5;
constexpr int kAllTargets = 12;

// A cell and the animation a tile must show there; tiles of one kind are interchangeable.
struct Target {
    std::string_view kind;
    int column, row;
};
// The 4 x 4 lattice of step 3 cells (columns 7-16, rows 1-10) without its corners.
constexpr std::array<Target, 12> kTargets = {{{"Animation 0", 16, 4},
                                              {"Animation 0", 13, 1},
                                              {"Animation 0", 10, 1},
                                              {"Animation 0", 7, 4},
                                              {"Animation 1", 10, 4},
                                              {"Animation 1", 13, 4},
                                              {"Animation 1", 10, 7},
                                              {"Animation 1", 13, 7},
                                              {"Animation 2", 7, 7},
                                              {"Animation 2", 10, 10},
                                              {"Animation 3", 16, 7},
                                              {"Animation 3", 13, 10}}};
}  // namespace

void GirelloB::init() {
    onFrame([this] { step(); });
    onDrawLayer(kRingLayer, [this](eng::Graphics& g) { drawRing(g); });
}

// Maps 0 to 4 to the joint attributes; the null beyond them is what ends the pinning loop in
// startTurn().
eng::Value* GirelloB::jointSlot(int index) {
    switch (index) {
        case 0:
            return &j1;
        case 1:
            return &j2;
        case 2:
            return &j3;
        case 3:
            return &j4;
        case 4:
            return &j5;
        default:
            return nullptr;
    }
}

void GirelloB::startTurn() {
    eng::Actor* disc = actor();
    if (!disc || rot.boolean() || !abi.boolean()) return;
    // Covers this disc as well as the others: a second disc turning now could pin a tile that is
    // still being carried.
    setOnEvery(scene(), kDisc, kScript, "abi", false);
    counter = 0;
    // The disc's box keeps its size and place while it turns.
    const double cx = disc->centerX(), cy = disc->centerY();
    const double top = disc->y(), left = disc->x();
    // Bottom, top, right and left. A 60 by 60 disc at (100, 100) gives (130, 160), (130, 100),
    // (160, 130) and (100, 130). Tile centres are compared with these exactly, so the match
    // depends on tiles resting precisely on the grid, as settle() leaves them.
    const double rim[4][2] = {
        {cx, top + disc->height()}, {cx, top}, {left + disc->width(), cy}, {left, cy}};
    for (const eng::ActorRef& ref : scene().actorsOfType(kTile)) {
        eng::Actor* tile = ref.get();
        if (!tile) continue;
        bool onRim = false;
        for (const auto& p : rim)
            onRim = onRim || (tile->centerX() == p[0] && tile->centerY() == p[1]);
        if (!onRim) continue;
        eng::Value* slot = jointSlot(eng::boundedInt(counter.number()));
        if (!slot) break;  // four rim points: never more than four tiles
        *slot = eng::Value(scene().pin(*tile, *disc, 0, 0));
        counter = counter.number() + 1;
    }
    // Without this reset the pinned tiles would count as frames: with three pinned, only 42 steps
    // would follow and the disc would stop at 84 degrees.
    counter = 0;
    rot = true;
}

// Counts frames, not time: 45 steps of 2 degrees, then the settling on the next frame.
void GirelloB::step() {
    if (!rot.boolean()) return;
    eng::Actor* disc = actor();
    if (!disc) return;
    if (counter.number() < kSteps) {
        counter = counter.number() + 1;
        // `dx` is read on each frame, so it must keep its value through a turn for the steps to
        // add up to 90 degrees.
        disc->turnBy(dx.boolean() ? kStepDeg : -kStepDeg);
        return;
    }
    settle();
}

void GirelloB::settle() {
    for (int i = 0; i < 5; ++i) {
        eng::Value* slot = jointSlot(i);
        // Joints go before the tiles are moved, so that none is still tied to the disc when it is
        // set on its cell. A slot that held no tile is merely cleared.
        if (slot->object()) scene().releaseJoint(slot->object());
        *slot = eng::Value();
    }
    // Ends the stepping, but `abi` is still false, so no new turn can begin before check() has
    // run.
    rot = false;
    const double tw = scene().data().tileW, th = scene().data().tileH;
    for (const eng::ActorRef& ref : scene().actorsOfType(kTile)) {
        eng::Actor* tile = ref.get();
        if (!tile) continue;
        // Rounds to the nearest cell, on all tiles and not just the carried ones: on a grid 32
        // wide, x 100 is 3.125 cells and becomes 96.
        tile->setXY(eng::roundHalfUp(tile->x() / tw) * tw, eng::roundHalfUp(tile->y() / th) * th);
        // Left to drift, a tile would slide off its cell before the next turn.
        tile->setVelocity(0, 0);
        tile->setSpin(0);
    }
    after(kCheckDelayMs, [this] {
        counter = 0;
        runEvent("check");
    });
}

void GirelloB::check() {
    countCheck = 0;
    const double cell = scene().data().tileW;
    for (const eng::ActorRef& ref : scene().actorsOfType(kTile)) {
        eng::Actor* tile = ref.get();
        if (!tile) continue;
        const double column = eng::roundHalfUp(tile->x() / cell),
                     row = eng::roundHalfUp(tile->y() / cell);
        // The target cells are all different, so a tile adds at most 1 to the count.
        for (const Target& t : kTargets)
            if (tile->animation() == t.kind && column == t.column && row == t.row)
                countCheck = countCheck.number() + 1;
    }
    if (!eng::looseEq(countCheck, eng::Value(kAllTargets))) {
        // Lifts the lock that startTurn() set; the solved path below skips this.
        setOnEvery(scene(), kDisc, kScript, "abi", true);
        return;
    }
    // Solved: every disc stays locked.
    core::setObjMapEntry(engine(), "sportelloCamino", 1);
    core::setObjMapEntry(engine(), "bigliettoScudo", 0);
    useUp("bigliettoScudo");
    engine().playSound(core::sound::kChime);
    after(kSwitchDelayMs, [this] { core::switchWithFades(engine(), kNextScene); });
}

void GirelloB::drawRing(eng::Graphics& g) {
    eng::Actor* disc = actor();
    if (!disc) return;
    g.setStrokeWidth(3);
    g.setColor(plat::Color{102, 0, 0, 255});
    // With half the width as radius, the ring passes through the left and right rim points where
    // tiles are picked up.
    g.strokeCircle(disc->centerX(), disc->centerY(), disc->width() / 2);
}

}  // namespace library
