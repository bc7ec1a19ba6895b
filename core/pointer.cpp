/*
 * Paints a ring at the last press and the selected item's picture at the pointer's current
 * position. A press only stores its position and resets the ring; painting makes it grow, so its
 * speed follows the frame rate while a timer ends it.
 */
#include "core/pointer.h"

#include "core/game_state.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace core {

void ActorEvents_185::init() {
    actor()->keepActiveOffScreen = true;
    actor()->setOpacity(0);
    onTap([this] {
        xx = engine().input().pointerX();
        yy = engine().input().pointerY();
        draw = true;
        rad = 6;
        // Each press ends the ring 200 ms after itself, also when a later press restarted it.
        after(kRingMs, [this] { draw = false; });
    });
    onDraw([this](eng::Graphics& g) { paint(g); });
}

void ActorEvents_185::paint(eng::Graphics& g) {
    g.toScreen();
    if (draw.boolean()) {
        rad = rad.number() + 1;  // one per drawn frame
        g.setColor(plat::Color{255, 0, 0, 255});
        g.setStrokeWidth(2);
        g.setOpacity(0.7);
        g.strokeCircle(xx.number(), yy.number(), rad.number());
    }

    const double px = engine().input().pointerX(), py = engine().input().pointerY();
    if (handsFree(engine()) || !engine().attributes().get("pointerDraw").boolean() ||
        !(py < kPictureBelowY))
        return;
    // Cuts the "SEL" suffix, so "chiaveSEL" becomes "chiave", the animation name of that item's
    // slot. The picture is borrowed from the slot, so without a matching slot nothing is drawn.
    const std::string item = eng::textDropLast(engine().attributes().get("SELEZ").text(), 3);
    for (const eng::ActorRef& slot : scene().actorsOfType(182)) {
        eng::Actor* a = slot.get();
        if (a && a->animation() == item) g.drawActorFrameUnscaled(*a, px - 25, py - 25, 1);
    }
}

}  // namespace core
