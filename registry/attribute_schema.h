#pragma once
// The game's attributes as the engine keeps them: the kind a saved value must have to be
// loaded, and the value each starts with before any load.
#include "engine/game_attributes.h"

namespace registry {

eng::AttributeSchema attributeSchema();

}  // namespace registry
