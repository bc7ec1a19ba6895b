#include "library/registration.h"

namespace library {

void registerScripts(eng::ScriptRegistry&) {}

}  // namespace library
