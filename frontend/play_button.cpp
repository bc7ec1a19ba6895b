#include "frontend/play_button.h"

#include "core/game_state.h"
#include "core/item_captions.h"
#include "core/rooms.h"
#include "core/save_game.h"
#include "core/sounds.h"
#include "core/text_rows.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "frontend/labels.h"
#include "frontend/language_button.h"
#include "frontend/new_game_table.h"
#include "frontend/panel_guard.h"
#include "frontend/sound_switch.h"

namespace frontend {

bool continuesSavedGame(eng::Engine& engine) {
    if (!eng::looseEq(core::objMapOf(engine)->get("load"), eng::Value(1))) return false;
    // NaN (a scene name) is not 0, so a stored name continues.
    return engine.game("LOCtollard").leadingNumber() != 0;
}

void ActorEvents_966::init() {
    testoL = core::readRows(engine(), core::objectNameFile(engine()));
    t = core::drawableRow(testoL, 14);
    after(50, [this] {
        if (!loaded_) load();
    });
    onPress([this] { press(); });
    onDraw([this](eng::Graphics& g) { draw(g); });
}

void ActorEvents_966::load() {
    loaded_ = true;
    core::loadGame(engine());
    // A SOUND false brought from the save would otherwise show on the switches while everything
    // plays at full volume.
    followSoundSetting(scene());
    after(100, [this] {
        if (eng::looseEq(core::objMapOf(engine())->get("load"), eng::Value(1)))
            showLanguageOnButtons(scene());
    });
    // No close-up or drop-down survives a scene change, so a "POPUP" here is stale; left as it
    // is, BACK in the language and credits scenes would ignore every press.
    eng::Value& selez = game("SELEZ");
    if (eng::looseEq(selez, eng::Value("POPUP"))) selez = "z";
}

void ActorEvents_966::press() {
    concounter = double(livePanels(scene()));
    if (concounter.number() > 0) return;
    // A press before the load would decide on what the run held before it, and the load would
    // then bring the old save back into the game just chosen.
    if (!loaded_) load();
    if (continuesSavedGame(engine())) {
        engine().playSound(core::sound::kClick);
        const std::string room = game("LOCtollard").text();
        auto id = engine().sceneId(room);
        if (!id) {
            // Only a damaged or foreign save holds such a name: keep the progress, start in the
            // hall.
            engine().trace("Play: no scene named \"" + room + "\"; continuing in STARTtollard");
            id = core::room::kHall;
        }
        engine().switcher().switchScene(*id, 0.3, 0.5);
        return;
    }
    writeNewGameTable(engine());
    engine().playSound(core::sound::kClick);
    engine().switcher().switchScene(core::room::kTitleCard, 0.2, 0.2);
}

void ActorEvents_966::draw(eng::Graphics& g) {
    if (!t.isText() || t.text().empty()) return;
    g.setFont(core::labelFont(game("LENGUAGE").text()));
    eng::Actor* a = actor();
    drawCentred(g, t.text(), a ? a->width() : 0, 32);
}

}  // namespace frontend
