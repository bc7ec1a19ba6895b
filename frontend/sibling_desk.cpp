/*
 * Runs a desk that keeps no fields of its own: its state is one objMap entry, read afresh at every
 * step. Creation shows that state as an animation and may start one timed change. A press acts
 * only when the state and the pointer's place on the desk both fit.
 */
#include "frontend/sibling_desk.h"

#include "core/game_state.h"
#include "core/give_item.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace frontend {

namespace {

constexpr const char* kKey = "scrivania";
constexpr int kSiblingScene = 59;  // not in this game's scene table: the request is only logged

// Strictly inside the box (x0, y0)-(x1, y1) relative to the desk's top-left.
bool inside(const eng::Actor& a, double px, double py, double x0, double x1, double y0, double y1) {
    const double dx = px - a.x(), dy = py - a.y();
    return dx > x0 && dx < x1 && dy > y0 && dy < y1;
}

}  // namespace

eng::Value ActorEvents_555::state() const {
    return core::objMapEntry(engine(), kKey);
}

void ActorEvents_555::setState(const eng::Value& v) {
    core::setObjMapEntry(engine(), kKey, v);
}

void ActorEvents_555::init() {
    // The state is tested once, 20 ms in, so a 3 written later does not start the change.
    after(20, [this] {
        if (eng::Actor* a = actor()) a->setAnimation(state().text());
        if (!eng::looseEq(state(), eng::Value(3))) return;
        after(1000, [this] {
            setState(2);
            if (eng::Actor* a = actor()) a->setAnimation("2");
            engine().playSound(core::sound::kChime);
        });
    });
    onPress([this] { press(); });
}

void ActorEvents_555::press() {
    if (!core::handsFree(engine())) return;
    const double px = engine().input().pointerX(), py = engine().input().pointerY();
    eng::Actor* a = actor();
    // The bounds go x first, then y: dx between 84 and 311, dy between 25 and 44; dx 84 exactly
    // misses.
    if (eng::looseEq(state(), eng::Value(4)) && inside(*a, px, py, 84, 311, 25, 44)) {
        core::switchWithFades(engine(), kSiblingScene);
    }
    if (eng::looseEq(state(), eng::Value(2)) && inside(*a, px, py, 112, 152, 23, 53)) {
        // State 1 matches neither test, so further presses give nothing.
        setState(1);
        core::giveItem(engine(), "disco4");  // a sibling episode's item
        a->setAnimation("1");
    }
}

}  // namespace frontend
