#include "puzzles/registration.h"

namespace puzzles {

void registerCloseUps(eng::ScriptRegistry&) {}

}  // namespace puzzles
