#include "library/registration.h"

namespace library {

void registerMachinesAndEffects(eng::ScriptRegistry&) {}

}  // namespace library
