#include "library/registration.h"

namespace library {

void registerDiscsAndSwaps(eng::ScriptRegistry&) {}

}  // namespace library
