#include "puzzles/registration.h"

namespace puzzles {

void registerGames(eng::ScriptRegistry&) {}

}  // namespace puzzles
