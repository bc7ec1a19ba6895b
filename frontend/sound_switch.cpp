#include "frontend/sound_switch.h"

#include "engine/engine.h"

namespace frontend {

void ActorEvents_450::init() {
    eng::Actor* a = actor();
    a->keepActiveOffScreen = true;  // parked off the stage in a closed drop-down
    // The volume is left alone: a SOUND false restored from the save is not heard until a press.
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

}  // namespace frontend
