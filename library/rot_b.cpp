#include "library/rot_b.h"

#include <cmath>

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kTile = 622;
constexpr const char* kScript = "RotB";
constexpr double kFadeDelayMs = 1000;
constexpr double kFadeSec = 0.3;
constexpr double kOutlineSize = 100;

// Rounding absorbs small errors in the angle: 359.7 counts as 360 and wraps to 0.
double wholeDegrees(const eng::Actor& a) {
    return eng::roundHalfUp(a.angle());
}
}  // namespace

void RotB::init() {
    eng::Actor* tile = actor();
    if (!tile) return;
    if (core::objMapIsZero(engine(), "qrot")) {
        scene().recycle(self());  // solved on an earlier visit
        return;
    }
    tile->setAnimation(num.text());
    // Four quarter turns bring a tile back, so however large its number it turns at most eight
    // times.
    const double n = std::trunc(num.number());
    const long turns = (std::isfinite(n) ? long(std::fmod(n, 4.0)) : 0) + 5;
    for (long i = 0; i < turns; ++i) quarterTurn();
    onPress([this] { press(); });
    // Only the tile numbered 0 outlines itself, in whatever colour the drawing has.
    onDraw([this](eng::Graphics& g) {
        eng::Actor* t = actor();
        if (!t || t->typeId() != kTile || !eng::looseEq(num, eng::Value(0))) return;
        g.setStrokeWidth(1);
        g.strokeRect(-1, -1, kOutlineSize, kOutlineSize);
    });
}

// Needs an actor; both callers test for one first.
void RotB::quarterTurn() {
    eng::Actor* tile = actor();
    tile->turnBy(90);
    // Without the wrap a full circle would read 360, and check would count the tile as askew.
    if (wholeDegrees(*tile) == 360) tile->setAngle(0);
}

void RotB::press() {
    if (!actor() || !core::keyIs(engine(), "candela", 0) || !abi.boolean() ||
        !core::handsFree(engine()))
        return;
    engine().playSound(core::sound::kKnock);
    quarterTurn();
    check();
}

void RotB::check() {
    // Counted anew at each check, so no tile has to report its own turns.
    counter = 0;
    for (const eng::ActorRef& ref : scene().actorsOfType(kTile))
        if (ref && wholeDegrees(*ref.get()) != 0) counter = counter.number() + 1;
    if (counter.number() != 0) return;
    abi = false;
    setOnEvery(scene(), kTile, kScript, "abi", false);
    engine().playSound(core::sound::kChime);
    // Both delays belong to this tile: leaving before them leaves the puzzle unsolved.
    after(kFadeDelayMs, [this] {
        for (const eng::ActorRef& ref : scene().actorsOfType(kTile))
            if (eng::Actor* t = ref.get()) t->fadeTo(0, kFadeSec);
    });
    // 1000 + 0.3 * 1000 = 1300 ms, the moment the fade is due to end.
    after(kFadeDelayMs + kFadeSec * 1000, [this] {
        // Written before the tiles are recycled, this one among them.
        core::setObjMapEntry(engine(), "qrot", 0);
        for (const eng::ActorRef& ref : scene().actorsOfType(kTile)) scene().recycle(ref);
        scene().recycle(self());
    });
}

}  // namespace library
