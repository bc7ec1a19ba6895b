/*
 * Runs both group registrations on the same registry, game flow first.
 */
#include "frontend/registration.h"

namespace frontend {

void registerScripts(eng::ScriptRegistry& r) {
    registerGameFlow(r);
    registerScreens(r);
}

}  // namespace frontend
