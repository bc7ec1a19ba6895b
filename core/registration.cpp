/*
 * Passes one registry through the three group functions in turn.
 */
#include "core/registration.h"

namespace core {

void registerScripts(eng::ScriptRegistry& r) {
    registerInventory(r);
    registerInteraction(r);
    registerNavigation(r);
}

}  // namespace core
