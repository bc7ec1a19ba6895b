#include "frontend/sound_switch.h"

#include "engine/engine.h"

namespace frontend {

namespace {
constexpr int kSwitch = 450;  // musicONoff
}  // namespace

void ActorEvents_450::init() {
    eng::Actor* a = actor();
    a->keepActiveOffScreen = true;  // parked off the stage in a closed drop-down
    a->setAnimation(game("SOUND").text());
    onPress([this] { toggle(); });
}

void ActorEvents_450::toggle() {
    eng::Value& sound = game("SOUND");
    const bool on = !eng::looseEq(sound, eng::Value(true));  // false and unset turn it on
    sound = on;
    engine().setVolume(on ? 1 : 0);
    if (eng::Actor* a = actor()) a->setAnimation(on ? "true" : "false");
}

void followSoundSetting(eng::Scene& scene) {
    const eng::Value sound = scene.engine().game("SOUND");
    if (!sound.isBool()) return;  // the load checks its kind; a script may not have
    const double volume = sound.boolean() ? 1 : 0;
    if (scene.engine().volume() != volume) scene.engine().setVolume(volume);
    for (const eng::ActorRef& ref : scene.actorsOfType(kSwitch))
        if (eng::Actor* a = ref.get()) a->setAnimation(sound.text());
}

}  // namespace frontend
