/*
 * Counts panels afresh at each call, so the answer holds only for that moment.
 */
#include "frontend/panel_guard.h"

namespace frontend {

std::size_t livePanels(const eng::Scene& scene) {
    return scene.actorsOfType(kConfirmPanelType).size();
}

bool noPanelAlive(const eng::Scene& scene) {
    return livePanels(scene) == 0;
}

}  // namespace frontend
