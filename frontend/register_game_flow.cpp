#include "frontend/registration.h"

namespace frontend {

void registerGameFlow(eng::ScriptRegistry&) {}

}  // namespace frontend
