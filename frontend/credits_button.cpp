/*
 * Installs one press handler whose panel test runs first, so a blocked press neither clicks nor
 * starts the 0.5 fades.
 */
#include "frontend/credits_button.h"

#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "frontend/panel_guard.h"

namespace frontend {

void ActorEvents_435::init() {
    onPress([this] {
        if (!noPanelAlive(scene())) return;
        engine().playSound(core::sound::kClick);
        engine().switcher().switchScene(core::room::kCredits, 0.5, 0.5);
    });
}

}  // namespace frontend
