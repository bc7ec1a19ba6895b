/*
 * Plays the logo's entrance in the splash scene and, wherever the logo stands, centres it and then
 * leaves for the menu.
 */
#include "frontend/splash_logo.h"

#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace frontend {

void ActorEvents_478::init() {
    eng::Actor* logo = actor();
    if (!logo) return;
    if (scene().name() == "splash") {
        logo->setOpacity(0);
        after(200, [this] {
            if (eng::Actor* a = actor()) a->fadeTo(1, 1.8);
        });
        after(700, [this] { engine().playSound(core::sound::kJingle); });  // 500 ms into the fade
    }
    // A 200 wide logo in a 1000 wide scene gets x 400.
    logo->setX(scene().data().width / 2.0 - logo->width() / 2);
    after(4000, [this] { engine().switcher().switchScene(core::room::kMenu, 0.5, 0.5); });
}

}  // namespace frontend
