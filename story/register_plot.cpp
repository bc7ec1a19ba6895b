#include "story/registration.h"

namespace story {

void registerPlot(eng::ScriptRegistry&) {}

}  // namespace story
