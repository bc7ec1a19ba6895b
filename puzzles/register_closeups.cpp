#include "puzzles/beetle_chase.h"
#include "puzzles/code_cubes.h"
#include "puzzles/desk_dials.h"
#include "puzzles/letter_lock.h"
#include "puzzles/mandrake_order.h"
#include "puzzles/mirror_sliders.h"
#include "puzzles/registration.h"
#include "puzzles/swap_puzzles.h"
#include "puzzles/wardrobe_dots.h"

namespace puzzles {

void registerCloseUps(eng::ScriptRegistry& r) {
    r.behaviour<RotanteSCRIV>("rotanteSCRIV");      // the office desk's dials
    r.behaviour<SwitchBdei>("switchBdei");          // the gods' cards
    r.behaviour<SwitchBcorr>("switchBcorr");        // the corridor tiles
    r.behaviour<CubecodeB>("cubecodeB");            // the corridor's code cubes
    r.behaviour<TastoSpecchioB>("tastoSpecchioB");  // the mirror sliders
    r.behaviour<MandragoreB>("mandragoreB");        // the cellar's mandrakes
    r.behaviour<ArDOTB>("arDOTB");                  // the wardrobe dots
    r.behaviour<ScaraB>("scaraB");                  // the beetle's four spots
    r.behaviour<ScrivaTollardB>("scrivaTollardB");  // the boy's desk
    r.sceneSheet<SceneEvents_104>(104);             // jokeRoom, the desk's letter lock
}

}  // namespace puzzles
