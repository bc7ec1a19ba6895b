#include "frontend/menu_sheet.h"

#include "core/drawn_in_code.h"
#include "core/item_captions.h"
#include "core/sounds.h"
#include "core/text_rows.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "frontend/labels.h"

namespace frontend {

namespace {
constexpr int kTitleLayer = 0;  // "decor", which holds the title picture
}  // namespace

void SceneEvents_10::init() {
    eng::Value& keepMusic = game("MMusic");
    if (eng::looseEq(keepMusic, eng::Value(true))) {
        keepMusic = false;  // what plays goes on
    } else {
        engine().stopAllSounds();
        engine().loopSound(core::sound::kMenuMusic);
    }
    after(100, [this] { readTitle(); });
    // Over the title picture (layer 0) and under the buttons and the front layer, where the
    // Reset confirmation panel covers it.
    onDrawLayer(kTitleLayer, [this](eng::Graphics& g) { draw(g); });
    onKey("BackB", [](bool) {});  // the back key does nothing in the menu
}

void SceneEvents_10::readTitle() {
    testoL = core::readRows(engine(), core::objectNameFile(engine()));
    t = core::drawableRow(testoL, 0);
}

void SceneEvents_10::draw(eng::Graphics& g) {
    g.setFont(core::fontFor(core::FontUse::MenuTitle, game("LENGUAGE").text()));
    const std::string title =
        std::string(core::kMenuTitleOpen) + t.text() + std::string(core::kMenuTitleClose);
    g.drawString(title, 400 - g.textWidth(title) / 2.0, 120);
}

}  // namespace frontend
