/*
 * Ties each game-flow script class to the scene id, actor type or behaviour name it is registered
 * under.
 */
#include "frontend/confirm_panel.h"
#include "frontend/language_button.h"
#include "frontend/menu_sheet.h"
#include "frontend/play_button.h"
#include "frontend/registration.h"
#include "frontend/reset_button.h"
#include "frontend/sibling_start_button.h"
#include "frontend/splash_logo.h"
#include "frontend/splash_sheet.h"

namespace frontend {

void registerGameFlow(eng::ScriptRegistry& r) {
    r.sceneSheet<SceneEvents_48>(48);
    r.actorSheet<ActorEvents_478>(478);
    r.sceneSheet<SceneEvents_10>(10);
    r.actorSheet<ActorEvents_966>(966);
    r.actorSheet<ActorEvents_66>(66);
    r.behaviour<ConfirmB>("confirmB");
    r.actorSheet<ActorEvents_437>(437);
    // 644 and 842 run the same SiblingStartButton code; only the episode record passed by their
    // constructors differs.
    r.actorSheet<ActorEvents_644>(644);
    r.actorSheet<ActorEvents_842>(842);
}

}  // namespace frontend
