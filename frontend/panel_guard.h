#pragma once
// The confirmation panel's guard: while a panel (actor type 509) lives in the scene, the menu's
// Play, Reset, language and credits buttons and the link tables ignore presses.
#include <cstddef>

#include "engine/scene.h"

namespace frontend {

constexpr int kConfirmPanelType = 509;

// Live confirmation panels in the scene now.
std::size_t livePanels(const eng::Scene& scene);
// True when a press may be acted on: no panel is alive.
bool noPanelAlive(const eng::Scene& scene);

}  // namespace frontend
