#include "core/anim_chooser.h"
#include "core/close_up_buttons.h"
#include "core/drag_drop.h"
#include "core/hot_spots.h"
#include "core/nav_arrows.h"
#include "core/porta_b.h"
#include "core/registration.h"
#include "core/sangue_b.h"

namespace core {

void registerNavigation(eng::ScriptRegistry& r) {
    r.behaviour<PortaB>("portaB");
    r.actorSheet<ActorEvents_70>(70);  // DX
    r.actorSheet<ActorEvents_72>(72);  // SX
    r.actorSheet<ActorEvents_74>(74);  // BACK
    r.sceneSheet<SceneEvents_90>(90);
    r.sceneSheet<SceneEvents_90>(108);  // the intro copy of the music room runs the same sheet
    r.sceneSheet<SceneEvents_93>(93);
    r.actorSheet<ActorEvents_371>(371);  // close button of a picture close-up
    r.actorSheet<ActorEvents_373>(373);  // its turn-over button
    r.behaviour<SangueB>("sangueB");
    r.behaviour<ChooseANIMB>("chooseANIMB");
    r.behaviour<DragandDrop>("DragandDrop");
}

}  // namespace core
