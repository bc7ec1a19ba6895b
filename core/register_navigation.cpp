#include "core/registration.h"

namespace core {

void registerNavigation(eng::ScriptRegistry&) {}

}  // namespace core
