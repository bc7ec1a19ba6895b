/*
 * Starts the looping music and gives the "BackB" key an empty handler.
 */
#include "frontend/credits_sheet.h"

#include "core/sounds.h"
#include "engine/engine.h"

namespace frontend {

void SceneEvents_46::init() {
    engine().loopSound(core::sound::kCreditsMusic);
    onKey("BackB", [](bool) {});
}

}  // namespace frontend
