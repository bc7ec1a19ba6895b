/*
 * Runs both group registrations on the one registry passed in.
 */
#include "puzzles/registration.h"

namespace puzzles {

void registerScripts(eng::ScriptRegistry& r) {
    registerGames(r);
    registerCloseUps(r);
}

}  // namespace puzzles
