/*
 * The LENGUAGE text doubles as the animation name, applied once by a timer and again whenever
 * showLanguageOnButtons is called. Mouse states drive the rest, and only the press asks about
 * confirmation panels.
 */
#include "frontend/language_button.h"

#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "frontend/panel_guard.h"

namespace frontend {

namespace {
constexpr double kBrightening = 10;
}  // namespace

void ActorEvents_437::init() {
    // Both the actor and LENGUAGE are looked up when the timer fires, so a button gone by then is
    // skipped and the language is the current one.
    after(20, [this] {
        if (eng::Actor* a = actor()) a->setAnimation(game("LENGUAGE").text());
    });
    onMouse([this](eng::MouseState state) {
        eng::Actor* a = actor();
        if (state == eng::MouseState::Pressed) {
            if (!noPanelAlive(scene())) return;  // ignored, not even the click
            engine().playSound(core::sound::kClick);
            engine().switcher().switchScene(core::room::kLanguages, 0.2, 0.2);
        } else if (state == eng::MouseState::Entered && a) {
            a->setBrightness(kBrightening);
        } else if (state == eng::MouseState::Left && a) {
            a->clearFilters();
        }
    });
}

void showLanguageOnButtons(eng::Scene& scene) {
    const std::string flag = scene.engine().game("LENGUAGE").text();
    for (const eng::ActorRef& b : scene.actorsOfType(kLanguageButtonType))
        if (eng::Actor* a = b.get()) a->setAnimation(flag);
}

}  // namespace frontend
