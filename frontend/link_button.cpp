/*
 * Plays the click on a press, without checking for a panel.
 */
#include "frontend/link_button.h"

#include "core/sounds.h"
#include "engine/engine.h"

namespace frontend {

void LinkButtonClick::init() {
    onPress([this] { engine().playSound(core::sound::kClick); });
}

}  // namespace frontend
