#pragma once
// Actor group 5, the navigation group: the right and left arrows and the back button. A close-up
// dims it, the options drop-down hides it, and closing either brings it back, always at once.
#include "engine/scene.h"

namespace core {

constexpr int kNavigationGroup = 5;

// Every live member of the navigation group to `opacity` at once.
void setNavigationOpacity(eng::Scene& scene, double opacity);

}  // namespace core
