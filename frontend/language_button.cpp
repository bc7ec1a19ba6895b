#include "frontend/language_button.h"

#include "engine/engine.h"

namespace frontend {

void ActorEvents_437::init() {
    after(20, [this] {
        if (eng::Actor* a = actor()) a->setAnimation(game("LENGUAGE").text());
    });
}

void showLanguageOnButtons(eng::Scene& scene) {
    const std::string flag = scene.engine().game("LENGUAGE").text();
    for (const eng::ActorRef& b : scene.actorsOfType(kLanguageButtonType))
        if (eng::Actor* a = b.get()) a->setAnimation(flag);
}

}  // namespace frontend
