#include "story/cellar_objects.h"

#include "core/game_state.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace story {

namespace {
constexpr int kHook = 948;
constexpr int kPanel = 950;
constexpr int kShard = 984;
constexpr int kDrop = 1026;

// Drops leave the hook's tip straight down at 18 units (180 px a second).
constexpr double kDropDx = 53, kDropDy = 214;
constexpr double kDropDirection = 90, kDropSpeed = 18;
constexpr double kDropDelayMs = 200;
constexpr double kDripMinSec = 0.2, kDripMaxSec = 0.8;

// The pool starts invisible at 10 % and grows 10 % a drop.
constexpr double kPoolStep = 10, kPoolFull = 100;
constexpr double kPoolTweenSec = 0.2;
// The full pool sends the hook up at 180 px a second for 2 s, then the panel folds.
constexpr double kHookRiseSpeed = -18;
constexpr double kHookRiseMs = 2000;
constexpr double kPanelFoldSec = 0.5;

// The mirror breaks a second into the visit after the sliders, into eight shards.
constexpr double kBreakDelayMs = 1000;
constexpr int kShards = 8;
constexpr double kShardDy = 15;
constexpr int kShardMinPercent = 30, kShardMaxPercent = 70;
constexpr int kShardMinForce = 16, kShardMaxForce = 30;
constexpr int kShardMaxSpin = 200;
constexpr double kShardFadeAfterMs = 300, kShardFadeSec = 1, kShardLifeMs = 1400;
}  // namespace

// ---------------------------------------------------------------- hook

ActorEvents_948::ActorEvents_948() {
    event("gocciola", [this] { drip(); });
}

void ActorEvents_948::init() {
    eng::Actor* hook = actor();
    if (!hook) return;
    hook->keepActiveOffScreen = true;
    if (core::keyIs(engine(), "gancio", 0)) {
        scene().recycle(self());
        return;
    }
    hook->setAnimation(core::keyText(engine(), "gancio"));
    // Entered while the cut mandrake drips: it drips again.
    if (core::keyIs(engine(), "gancio", 1)) runEvent("gocciola");
    onPress([this] { press(); });
}

// The knife test comes first and needs the mandrake hung, so one press does at most one step.
void ActorEvents_948::press() {
    if (core::keyIs(engine(), "gancio", 2) && core::holds(engine(), "coltelloCucina")) {
        engine().playSound(core::sound::kCut);
        useUp("coltelloCucina");
        game("SELEZ") = "z";
        core::setObjMapEntry(engine(), "gancio", eng::Value(1));
        runEvent("gocciola");
    }
    if (core::keyIs(engine(), "gancio", 3) && core::holds(engine(), "mandrake")) {
        useUp("mandrake");
        game("SELEZ") = "z";
        core::setObjMapEntry(engine(), "gancio", eng::Value(2));
    }
    if (eng::Actor* a = actor()) a->setAnimation(core::keyText(engine(), "gancio"));
}

// A drop already on its way when the key turns 0 still falls; the cycle after it stops.
void ActorEvents_948::drip() {
    if (!(core::keyNumber(engine(), "gancio") > 0)) return;
    after(kDropDelayMs, [this] {
        eng::Actor* hook = actor();
        if (!hook) return;
        eng::ActorRef drop =
            scene().createActor(kDrop, hook->x() + kDropDx, hook->y() + kDropDy, eng::Place::Front);
        if (drop) drop->setVelocityPolar(kDropDirection, kDropSpeed);
        const double waitSec = engine().randomReal(kDripMinSec, kDripMaxSec);
        after(waitSec * 1000, [this] { runEvent("gocciola"); });
    });
}

// ---------------------------------------------------------------- pool

ActorEvents_958::ActorEvents_958() {
    attr("dim", dim, eng::AttrKind::Number, 0);
    attr("abi", abi, eng::AttrKind::Bool, true);
    event("su", [this] { raiseHook(); });
}

void ActorEvents_958::init() {
    eng::Actor* pool = actor();
    if (!pool) return;
    pool->setOpacity(0);
    dim = kPoolStep;
    pool->growTo(dim.number() / 100, dim.number() / 100, kPoolTweenSec);
    onCollision(kDrop, [this](eng::Actor& drop) { takeDrop(drop); });
}

// Nine drops take the pool from 10 to 100 %, the tenth fills it; later drops just vanish.
// Every drop is removed on touching it.
void ActorEvents_958::takeDrop(eng::Actor& drop) {
    eng::Actor* pool = actor();
    if (!pool) return;
    if (abi.boolean() && dim.number() < kPoolFull) {
        engine().playSound(core::sound::kDrop);
        scene().recycle(drop);
        pool->fadeTo(1, kPoolTweenSec);
        dim = dim.number() + kPoolStep;
        pool->growTo(dim.number() / 100, dim.number() / 100, kPoolTweenSec);
    } else if (abi.boolean()) {
        scene().recycle(drop);
        dim = kPoolFull;
        pool->growTo(1, 1, kPoolTweenSec);
        abi = false;
        core::setObjMapEntry(engine(), "gancio", eng::Value(0));
        runEvent("su");
    } else {
        scene().recycle(drop);
    }
}

void ActorEvents_958::raiseHook() {
    std::vector<eng::ActorRef> hooks = scene().actorsOfType(kHook);
    for (const eng::ActorRef& ref : hooks)
        if (eng::Actor* hook = ref.get()) hook->setVelocity(0, kHookRiseSpeed);
    after(kHookRiseMs, [this, hooks] {
        for (const eng::ActorRef& ref : hooks) {
            eng::Actor* hook = ref.get();
            if (!hook) continue;
            hook->setVelocity(0, 0);
            engine().playSound(core::sound::kMechanism);
            for (const eng::ActorRef& panel : scene().actorsOfType(kPanel))
                if (eng::Actor* p = panel.get()) p->growTo(1, 0, kPanelFoldSec);
        }
    });
}

// ---------------------------------------------------------------- panel and mirror hatch

void ActorEvents_950::init() {
    if (core::keyIs(engine(), "gancio", 0)) scene().recycle(self());
}

void ActorEvents_1007::init() {
    if (core::keyIs(engine(), "sportSpecchio", 0)) scene().recycle(self());
}

// ---------------------------------------------------------------- mirror and shards

ActorEvents_952::ActorEvents_952() {
    attr("ran", ran, eng::AttrKind::Number, 0);
}

void ActorEvents_952::init() {
    eng::Actor* mirror = actor();
    if (!mirror) return;
    if (core::keyIs(engine(), "specchio", 0)) {
        scene().recycle(self());
        return;
    }
    mirror->setAnimation(core::keyText(engine(), "specchio"));
    if (core::keyIs(engine(), "specchio", 1)) {
        core::setObjMapEntry(engine(), "specchio", eng::Value(0));
        after(kBreakDelayMs, [this] { shatter(); });
    }
    // No test of the selection: it leads into its close-up with an item selected too.
    onPress([this] {
        if (core::keyIs(engine(), "sportSpecchio", 0) && core::keyIs(engine(), "specchio", 2) &&
            core::keyIs(engine(), "gancio", 0))
            core::switchWithFades(engine(), core::room::kMirrorSliders);
    });
}

// One shard every 45 degrees, each of its own size, force and spin.
void ActorEvents_952::shatter() {
    eng::Actor* mirror = actor();
    if (!mirror) return;
    engine().playSound(core::sound::kShatter);
    for (int k = 0; k < kShards; ++k) {
        ran = engine().randomInt(kShardMinPercent, kShardMaxPercent);
        eng::ActorRef shard =
            scene().createActor(kShard, mirror->x(), mirror->y() + kShardDy, eng::Place::Front);
        eng::Actor* s = shard.get();
        if (!s) continue;
        s->setScale(ran.number() / 100, ran.number() / 100);
        s->applyImpulse(k * 45.0, engine().randomInt(kShardMinForce, kShardMaxForce));
        s->setSpin(engine().randomInt(-kShardMaxSpin, kShardMaxSpin));
    }
    scene().recycle(self());
}

void ActorEvents_984::init() {
    if (eng::Actor* shard = actor()) shard->keepActiveOffScreen = true;
    after(kShardFadeAfterMs, [this] {
        if (eng::Actor* a = actor()) a->fadeTo(0, kShardFadeSec);
    });
    after(kShardLifeMs, [this] { scene().recycle(self()); });
}

}  // namespace story
