/*
 * A press silences everything before playing the click, since the reverse order would cut the
 * click off, and starts the fade through black 100 ms later.
 */
#include "frontend/menu_back.h"

#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace frontend {

void ActorEvents_452::init() {
    actor()->keepActiveOffScreen = true;  // parked off the stage until the drop-down opens
    onPress([this] {
        engine().stopAllSounds();
        engine().playSound(core::sound::kClick);
        after(100, [this] {
            const plat::Color black{0, 0, 0, 255};
            engine().switcher().switchScene(core::room::kMenu, 0.5, 0.5, black, black);
        });
    });
}

}  // namespace frontend
