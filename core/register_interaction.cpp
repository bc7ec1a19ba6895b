#include "core/registration.h"

namespace core {

void registerInteraction(eng::ScriptRegistry&) {}

}  // namespace core
