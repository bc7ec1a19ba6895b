/*
 * Ties the classes for the language, credits, options and link screens to their keys: a number for
 * scene and actor sheets, a name for behaviours.
 */
#include "frontend/credits_button.h"
#include "frontend/credits_sheet.h"
#include "frontend/credits_shortcut.h"
#include "frontend/language_flag.h"
#include "frontend/language_scene_sheet.h"
#include "frontend/link_button.h"
#include "frontend/menu_back.h"
#include "frontend/open_url_levels.h"
#include "frontend/open_url_modified.h"
#include "frontend/options_b.h"
#include "frontend/options_link_items.h"
#include "frontend/registration.h"
#include "frontend/sibling_desk.h"
#include "frontend/site_label_button.h"
#include "frontend/sound_switch.h"

namespace frontend {

void registerScreens(eng::ScriptRegistry& r) {
    // Language scene.
    r.sceneSheet<SceneEvents_45>(45);
    r.behaviour<LinguaQB>("linguaQB");

    // Credits and the sound switch.
    r.sceneSheet<SceneEvents_46>(46);
    r.actorSheet<ActorEvents_435>(435);  // credit
    // Type 450 is also an item of the in-room drop-down, which OptionsB creates at y 99, so this
    // sheet serves there too.
    r.actorSheet<ActorEvents_450>(450);  // musicONoff

    // In-room options drop-down.
    r.behaviour<OptionsB>("optionsB");
    // 448, 452 and 446 also stand in OptionsB's item table. The numbers must agree in both places,
    // or the drop-down creates an actor without its sheet.
    r.actorSheet<ActorEvents_448>(448);  // WalkT
    r.actorSheet<ActorEvents_452>(452);  // menuBack
    r.actorSheet<ActorEvents_446>(446);  // inGameQV

    // Link tables and link buttons.
    r.behaviour<OpenURLModified>("OpenURLModified");
    r.behaviour<OpenURLLEVELS>("OpenURLLEVELS");
    r.actorSheet<ActorEvents_431>(431);
    r.actorSheet<ActorEvents_425>(425);
    r.actorSheet<ActorEvents_454>(454);
    r.actorSheet<ActorEvents_642>(642);
    r.actorSheet<ActorEvents_429>(429);
    r.actorSheet<ActorEvents_433>(433);
    r.actorSheet<ActorEvents_495>(495);
    r.actorSheet<ActorEvents_493>(493);
    r.actorSheet<ActorEvents_423>(423);
    r.actorSheet<ActorEvents_427>(427);

    // Sheets no scene of this episode brings into play.
    r.actorSheet<ActorEvents_444>(444);  // siteLabelButton
    r.actorSheet<ActorEvents_555>(555);  // scrivania
    // The registered name need not resemble the class name: TestShortcut goes by "test".
    r.behaviour<TestShortcut>("test");
}

}  // namespace frontend
