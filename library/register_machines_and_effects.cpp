/*
 * Binds script names and event sheet numbers to their classes, for the machines, room effects and
 * figures.
 */
#include "library/actor_events_633.h"
#include "library/actor_events_766.h"
#include "library/braccia_b.h"
#include "library/circuit_lamp.h"
#include "library/circuit_lamp_p.h"
#include "library/crot.h"
#include "library/goup.h"
#include "library/levetta_b.h"
#include "library/light_b.h"
#include "library/macchie_b.h"
#include "library/padre_b.h"
#include "library/perso_fin_b.h"
#include "library/quadri_b.h"
#include "library/qv_edit_s.h"
#include "library/registration.h"
#include "library/rot_b.h"
#include "library/rotante_b_lab.h"
#include "library/seq_b.h"
#include "library/switch_dir_b.h"
#include "library/tasti_letto_b.h"
#include "library/xadjust_b.h"

namespace library {

void registerMachinesAndEffects(eng::ScriptRegistry& r) {
    r.behaviour<SeqB>("seqB");
    // levetta_b.cpp repeats this name to read and write the attributes of the other levers, so the
    // two strings must change together. The same holds for "quadriB", "rotanteBLAB" and "RotB" in
    // their own files.
    r.behaviour<LevettaB>("levettaB");
    r.behaviour<Crot>("Crot");
    r.behaviour<SwitchDirB>("switchDirB");
    r.behaviour<CircuitLampP>("circuitLampP");
    r.behaviour<CircuitLamp>("circuitLamp");
    r.behaviour<QuadriB>("quadriB");
    r.behaviour<TastiLettoB>("tastiLettoB");
    r.behaviour<BracciaB>("bracciaB");
    r.behaviour<RotanteBLAB>("rotanteBLAB");
    // The capitals in these names follow no single pattern, so copy a name exactly and do not
    // derive it from its class.
    r.behaviour<QVeditS>("QVeditS");
    r.behaviour<RotB>("RotB");
    r.behaviour<LightB>("lightB");
    r.behaviour<MacchieB>("macchieB");
    // The two sheets go in by number, and the number given matches the one in the class name.
    r.actorSheet<ActorEvents_766>(766);
    r.actorSheet<ActorEvents_633>(633);
    r.behaviour<PersoFinB>("persoFinB");
    r.behaviour<PadreB>("padreB");
    r.behaviour<Goup>("goup");
    r.behaviour<XadjustB>("XadjustB");
}

}  // namespace library
