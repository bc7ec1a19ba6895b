/*
 * Applies the animation name given at placement once, when the script starts.
 */
#include "core/anim_chooser.h"

#include "engine/actor.h"

namespace core {

void ChooseANIMB::init() {
    if (eng::Actor* a = actor()) a->setAnimation(anim.text());
}

}  // namespace core
