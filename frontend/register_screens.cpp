#include "frontend/registration.h"

namespace frontend {

void registerScreens(eng::ScriptRegistry&) {}

}  // namespace frontend
