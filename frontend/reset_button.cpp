/*
 * Runs the menu's Reset button from hidden to usable. init hides it and schedules show, which
 * reads the label and reveals the button if objMap's "load" is 1. press repeats that test and adds
 * the panel check before creating the panel, while draw waits for the ok flag set by show.
 */
#include "frontend/reset_button.h"

#include "core/game_state.h"
#include "core/item_captions.h"
#include "core/text_rows.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "frontend/labels.h"
#include "frontend/language_button.h"
#include "frontend/panel_guard.h"

namespace frontend {

namespace {
bool gameStarted(eng::Engine& engine) {
    return eng::looseEq(core::objMapOf(engine)->get("load"), eng::Value(1));
}
}  // namespace

void ActorEvents_66::init() {
    // A placeholder that is not drawn: show replaces it before ok can become true.
    t = "Reset";
    if (eng::Actor* a = actor()) a->setOpacity(0);
    ok = false;
    after(200, [this] { show(); });
    onPress([this] { press(); });
    onDraw([this](eng::Graphics& g) { draw(g); });
}

// The label is read here rather than in init so that it follows the language brought in by the
// load. With no game started, the button keeps opacity 0 and ok stays false.
void ActorEvents_66::show() {
    t = core::drawableRow(core::readRows(engine(), core::objectNameFile(engine())), 15);
    if (!gameStarted(engine())) return;
    showLanguageOnButtons(scene());
    ok = true;
    if (eng::Actor* a = actor()) a->setOpacity(1);
}

void ActorEvents_66::press() {
    // "load" is read at the press, not from the button's visibility.
    if (!gameStarted(engine()) || !noPanelAlive(scene())) return;
    scene().createActor(kConfirmPanelType, 225, 121, eng::Place::Front);
}

void ActorEvents_66::draw(eng::Graphics& g) {
    if (!ok.boolean() || t.text().empty()) return;
    g.setFont(core::labelFont(game("LENGUAGE").text()));
    eng::Actor* a = actor();
    drawCentred(g, t.text(), a ? a->width() : 0, 32);
}

}  // namespace frontend
