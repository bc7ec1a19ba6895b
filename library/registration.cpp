/*
 * Passes one registry through both groups of registrations.
 */
#include "library/registration.h"

namespace library {

void registerScripts(eng::ScriptRegistry& r) {
    registerDiscsAndSwaps(r);
    registerMachinesAndEffects(r);
}

}  // namespace library
