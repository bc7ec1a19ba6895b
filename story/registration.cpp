/*
 * Fills the registry in two passes, plot scripts first, then rooms.
 */
#include "story/registration.h"

namespace story {

void registerScripts(eng::ScriptRegistry& r) {
    registerPlot(r);
    registerRooms(r);
}

}  // namespace story
