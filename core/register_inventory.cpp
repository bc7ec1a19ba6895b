#include "core/registration.h"

namespace core {

void registerInventory(eng::ScriptRegistry&) {}

}  // namespace core
