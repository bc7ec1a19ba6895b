#include "story/closing_frame.h"
#include "story/ending_bullet.h"
#include "story/ending_father.h"
#include "story/ending_mirror.h"
#include "story/ending_overlay.h"
#include "story/intro_founder.h"
#include "story/intro_narrator.h"
#include "story/registration.h"
#include "story/title_card.h"
#include "story/tollard_b.h"
#include "story/unplaced_narrator.h"

namespace story {

void registerPlot(eng::ScriptRegistry& r) {
    r.actorSheet<ActorEvents_610>(610);    // goINtroCornice, the title card
    r.actorSheet<ActorEvents_1012>(1012);  // fondatoreIntro
    r.actorSheet<ActorEvents_1014>(1014);  // introEDITtollard
    r.actorSheet<ActorEvents_616>(616);    // the sibling episodes' narrator
    r.behaviour<TollardB>("tollardB");
    r.actorSheet<ActorEvents_1028>(1028);  // padre
    r.actorSheet<ActorEvents_314>(314);    // shotOverlay
    r.actorSheet<ActorEvents_1016>(1016);  // bullet
    r.actorSheet<ActorEvents_1018>(1018);  // specchioFIN
    r.sceneSheet<SceneEvents_66>(66);      // fineCornice, the closing frame
}

}  // namespace story
