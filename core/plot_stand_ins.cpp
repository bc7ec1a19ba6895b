/*
 * Each script reads its `objMap` key once, on entering the scene: 0 shows the settled state at
 * once, 1 starts a timed change that ends with the key at 0, and other values leave the actor as
 * placed.
 */
#include "core/plot_stand_ins.h"

#include "core/give_item.h"
#include "engine/engine.h"

namespace core {

namespace {
// Serves both as the wait before a key settles and as the length of the hatch's rise.
constexpr double kSettleMs = 500;
constexpr int kStingSound = 639;
constexpr int kHatchSound = 736;
constexpr double kHatchOpenY = 50;
constexpr double kHatchRise = -8;  // upwards, 80 px a second for half a second

bool keyIs(eng::Engine& engine, const char* key, int state) {
    return eng::looseEq(objMapEntry(engine, key), eng::Value(state));
}
}  // namespace

void ActorEvents_915::init() {
    if (keyIs(engine(), "pianoforte", 0)) {
        scene().recycle(self());
    } else if (keyIs(engine(), "pianoforte", 1)) {
        after(kSettleMs, [this] {
            setObjMapEntry(engine(), "pianoforte", eng::Value(0));
            engine().playSound(kStingSound);
            // The actor is looked up anew when the timer fires, not captured at `init`.
            if (eng::Actor* a = actor()) a->fadeTo(0, 0.5);
        });
    }
}

void ActorEvents_927::init() {
    if (keyIs(engine(), "portelloCucina", 0)) {
        // On later visits the hatch is put straight at its open height, with no sound or movement.
        if (eng::Actor* a = actor()) a->setY(kHatchOpenY);
    } else if (keyIs(engine(), "portelloCucina", 1)) {
        after(kSettleMs, [this] {
            setObjMapEntry(engine(), "portelloCucina", eng::Value(0));
            engine().playSound(kHatchSound);
            if (eng::Actor* a = actor()) a->setVelocity(0, kHatchRise);
            // Started inside the first timer, so the hatch stops about 1000 ms after entry, some
            // 40 px higher; without it the velocity would stay set.
            after(kSettleMs, [this] {
                if (eng::Actor* a = actor()) a->setVelocity(0, 0);
            });
        });
    }
}

}  // namespace core
