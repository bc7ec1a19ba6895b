/*
 * Reads three caption rows once at start, draws them centred on the panel, and sorts each press
 * into cancel, confirm or nothing. Both outcomes recycle the panel's own actor, but only the
 * confirm path changes game state and saves.
 */
#include "frontend/confirm_panel.h"

#include "core/game_state.h"
#include "core/item_captions.h"
#include "core/text_rows.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "frontend/labels.h"
#include "frontend/reset_button.h"

namespace frontend {

void ConfirmB::init() {
    eng::Value rows = core::readRows(engine(), core::objectNameFile(engine()));
    t = core::drawableRow(rows, 16);
    t2 = core::drawableRow(rows, 17);
    t3 = core::drawableRow(rows, 18);
    onPress([this] { press(); });
    onDraw([this](eng::Graphics& g) { draw(g); });
}

void ConfirmB::press() {
    eng::Actor* panel = actor();
    if (!panel) return;
    // The areas are relative to the panel's corner: with the panel at x 250, a pointer at 300
    // gives 50, inside the cancel range 47 to 137.
    const double x = engine().input().pointerX() - panel->x();
    const double y = engine().input().pointerY() - panel->y();
    if (kCancelArea.contains(x, y)) {
        after(200, [this] {
            if (eng::Actor* a = actor()) scene().recycle(*a);
        });
    } else if (kConfirmArea.contains(x, y)) {
        confirm();
    }
}

void ConfirmB::confirm() {
    core::objMapOf(engine())->set("load", 0);
    game("LOCtollard") = "0";  // a text, as the autosave writes scene names
    // Comes after both writes, so that the save includes them.
    engine().save();
    for (const eng::ActorRef& b : scene().actorsOfType(kResetButtonType))
        if (eng::Actor* a = b.get()) scene().recycle(*a);
    if (eng::Actor* a = actor()) scene().recycle(*a);
}

void ConfirmB::draw(eng::Graphics& g) {
    // An empty question row suppresses the warning lines too.
    if (t.text().empty()) return;
    g.setFont(core::labelFont(game("LENGUAGE").text()));
    eng::Actor* a = actor();
    const double w = a ? a->width() : 0;
    drawCentred(g, t.text(), w, 30);
    drawCentred(g, t2.text(), w, 65);
    drawCentred(g, t3.text(), w, 100);
}

}  // namespace frontend
