#include "story/registration.h"

namespace story {

void registerRooms(eng::ScriptRegistry&) {}

}  // namespace story
