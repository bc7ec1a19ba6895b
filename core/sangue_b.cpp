/*
 * A repeating tick runs from init on and throws drops only while the `blood` flag is up. The `go`
 * event raises that flag, throws the first burst itself without waiting for a tick, and sets a
 * timer that lowers the flag again.
 */
#include "core/sangue_b.h"

#include "engine/engine.h"

namespace core {

namespace {
constexpr int kLargeDrop = 728;
constexpr int kSmallDrop = 730;
constexpr int kMediumDrop = 732;
constexpr double kTickMs = 100;
constexpr double kFlowMs = 1000;
constexpr int kScatter = 10;  // pixels either way around the source
}  // namespace

void SangueB::init() {
    every(kTickMs, [this] { tick(); });
}

// No test of the enabled flag here: a disabled spurt still bursts.
void SangueB::go() {
    blood = true;
    for (int i = 0; i < 5; ++i) throwDrop(kLargeDrop, 210, 250, 45, 70);
    // At 100 ms a tick this leaves room for about ten ticks, some thirty drops after the first
    // five.
    after(kFlowMs, [this] { blood = false; });
}

void SangueB::tick() {
    if (!enabled() || !blood.boolean()) return;
    throwDrop(kSmallDrop, 180, 250, 15, 50);
    throwDrop(kMediumDrop, 180, 250, 25, 70);
    // Large drops in the flow are pushed less hard than in the burst: 20 to 55 against 45 to 70.
    throwDrop(kLargeDrop, 180, 250, 20, 55);
}

void SangueB::throwDrop(int type, int dirFrom, int dirTo, int forceFrom, int forceTo) {
    eng::Actor* source = actor();
    if (!source) return;
    const int dx = engine().randomInt(-kScatter, kScatter);
    const int dy = engine().randomInt(-kScatter, kScatter);
    // The fixed 3 shifts the scatter, so the vertical offset runs from -7 to 13 and the horizontal
    // one from -10 to 10.
    eng::ActorRef drop =
        scene().createActor(type, source->x() + dx, source->y() + 3 + dy, eng::Place::Front);
    const int direction = engine().randomInt(dirFrom, dirTo);
    const int force = engine().randomInt(forceFrom, forceTo);
    if (eng::Actor* d = drop.get()) d->applyImpulse(direction, force);
}

}  // namespace core
