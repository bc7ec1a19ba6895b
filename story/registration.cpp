#include "story/registration.h"

namespace story {

void registerScripts(eng::ScriptRegistry&) {}

}  // namespace story
