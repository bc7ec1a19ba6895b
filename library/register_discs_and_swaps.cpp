/*
 * Binds script names to the classes that implement them, for the disc, swap and drawer puzzles.
 */
#include "library/boccetti_b.h"
#include "library/boccetti_seq_b.h"
#include "library/cappello_b.h"
#include "library/cassetto_b.h"
#include "library/cbutton_b.h"
#include "library/circle_b.h"
#include "library/drawer_code_pop.h"
#include "library/girello_b.h"
#include "library/girello_tasto_b.h"
#include "library/registration.h"
#include "library/swap_b.h"
#include "library/switch_b.h"
#include "library/switch_b_dadi.h"
#include "library/tubo_b.h"

namespace library {

// The names are lookup keys and separate from the class names: GirelloTastoB is registered as
// "girelloTastoB". Renaming a class leaves its key alone, while changing a string breaks whatever
// refers to it.
void registerDiscsAndSwaps(eng::ScriptRegistry& r) {
    r.behaviour<CassettoB>("cassettoB");
    // An event sheet is keyed by a number instead of a name.
    r.actorSheet<ActorEvents_674>(674);
    r.behaviour<CappelloB>("cappelloB");
    r.behaviour<SwitchB>("switchB");
    r.behaviour<GirelloB>("girelloB");
    r.behaviour<GirelloTastoB>("girelloTastoB");
    r.behaviour<BoccettiB>("boccettiB");
    r.behaviour<BoccettiSEQB>("boccettiSEQB");
    r.behaviour<TuboB>("tuboB");
    r.behaviour<SwitchBdadi>("switchBdadi");
    r.behaviour<CircleB>("circleB");
    // Keeps its capital C, unlike the other names here.
    r.behaviour<CbuttonB>("CbuttonB");
    r.behaviour<SwapB>("swapB");
}

}  // namespace library
