/*
 * Adds to the base button's init a mouse handler that takes the state as an integer: 3 leads to
 * the language scene, 1 brightens the button and -1 clears its filters.
 */
#include "frontend/language_button_press.h"

#include "engine/engine.h"
#include "frontend/panel_guard.h"

namespace frontend {

namespace {
constexpr int kClickSound = 380;
constexpr int kLanguageScene = 45;
constexpr double kBrightening = 10;
}  // namespace

void LanguageButtonSheet::init() {
    // Keeps the base's delayed animation change, and registers the base's own mouse handler ahead
    // of the one below.
    ActorEvents_437::init();
    onMouse([this](int state) {
        eng::Actor* a = actor();
        if (state == 3) {
            if (!noPanelAlive(scene())) return;  // ignored, not even the click
            engine().playSound(kClickSound);
            engine().switchScene(kLanguageScene, 0.2, 0.2);
        } else if (state == 1 && a) {
            a->setBrightness(kBrightening);
        } else if (state == -1 && a) {
            a->clearFilters();
        }
    });
}

}  // namespace frontend
