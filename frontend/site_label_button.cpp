#include "frontend/site_label_button.h"

#include "core/item_captions.h"
#include "core/sounds.h"
#include "core/text_rows.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/text_assets.h"
#include "frontend/labels.h"
#include "frontend/panel_guard.h"

namespace frontend {

namespace {
constexpr int kLabelRow = 48;
constexpr int kSiteFont = 456;  // preferred where the resources have it; they do not
constexpr double kLabelTop = 30;
}  // namespace

void ActorEvents_444::init() {
    after(150, [this] { readLabelRow(); });
    onDraw([this](eng::Graphics& g) { draw(g); });
    onPress([this] {
        concounter = double(livePanels(scene()));
        if (concounter.number() == 0) engine().playSound(core::sound::kClick);
    });
}

// The language-only texts file: no episode id in its name.
void ActorEvents_444::readLabelRow() {
    testoL = core::readRows(engine(), game("LENGUAGE").text() + "testi.txt");
    t = core::drawableRow(testoL, kLabelRow);
}

void ActorEvents_444::draw(eng::Graphics& g) {
    if (!t.isText() || t.text().empty()) return;
    g.setFont(core::labelFont(game("LENGUAGE").text()));
    g.setFont(kSiteFont);  // an id without a font keeps the label font
    const std::string site = eng::toCodePointForm(engine().setting("links.main_site"));
    drawCentred(g, site, actor()->width(), kLabelTop);
}

}  // namespace frontend
