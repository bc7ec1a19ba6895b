/*
 * Runs two endless timer chains, a flickering veil and falling drops, plus one extra that depends
 * on the floor. on and off schedule each other and goccia schedules itself, so a single start from
 * init keeps them going. Nothing cancels a pending timer, so a further on, off or goccia event
 * adds a second chain beside the first. The draw callback only reads draw and op, which on and off
 * set.
 */
#include "library/light_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace library {

namespace {
constexpr int kDrop = 350;
constexpr int kTopFigure = 461;
constexpr double kDropSpeed = 75;
constexpr double kVeilW = 800, kVeilH = 400;
}  // namespace

void LightB::init() {
    eng::Engine& e = engine();
    after(secondsMs(e.randomReal(0.3, 2)), [this] { on(); });
    // This wait only leads to goccia, which waits again before its first drop: 0.5 + 2 gives 2500
    // ms here, then another such pause.
    after(secondsMs(e.randomReal(0.1, 0.9) + e.randomInt(1, 4)), [this] { goccia(); });
    if (eng::looseEq(game("PIANO"), eng::Value(2))) {
        // A key never set is no number, so not above 0.
        if (core::objMapEntry(e, "feto").number() > 0 && e.randomInt(1, 100) < 35)
            after(secondsMs(e.randomInt(1, 3)),
                  [this] { engine().playSound(core::sound::kFloor); });
    } else if (e.randomInt(1, 100) < 50) {
        after(secondsMs(e.randomInt(1, 5)), [this] {
            scene().createActor(kTopFigure, engine().randomInt(1, 800), 0, eng::Place::Back);
        });
    }
    onDraw([this](eng::Graphics& g) {
        // draw starts true but op starts at 0, so the veil stays invisible until the first on.
        if (!draw.boolean()) return;
        g.toScreen();
        g.setColor(plat::Color{0, 0, 0, 255});
        g.setOpacity(op.number() / 100);
        g.fillRect(0, 0, kVeilW, kVeilH);
    });
}

void LightB::on() {
    op = engine().randomInt(30, 45);
    draw = true;
    after(secondsMs(engine().randomReal(0.3, 1.5)), [this] { off(); });
}

void LightB::off() {
    draw = false;
    after(secondsMs(engine().randomReal(0.3, 3.5)), [this] { on(); });
}

void LightB::goccia() {
    eng::Engine& e = engine();
    after(secondsMs(e.randomReal(0.1, 0.9) + e.randomInt(1, 5)), [this] {
        goccia();
        eng::ActorRef drop =
            scene().createActor(kDrop, engine().randomInt(60, 740), 0, eng::Place::Front);
        if (eng::Actor* d = drop.get()) d->setVelocity(0, kDropSpeed);
    });
}

}  // namespace library
