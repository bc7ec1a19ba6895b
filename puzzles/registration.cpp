#include "puzzles/registration.h"

namespace puzzles {

void registerScripts(eng::ScriptRegistry&) {}

}  // namespace puzzles
