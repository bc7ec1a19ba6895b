#pragma once
// chooseANIMB: lets one actor type be placed with different pictures; the actor shows the
// animation named by `anim` from its creation. A name the sprite lacks keeps its look.
#include "engine/script.h"

namespace core {

class ChooseANIMB : public eng::Script {
  public:
    ChooseANIMB() { attr("anim", anim, eng::AttrKind::Text); }
    void init() override;

    eng::Value anim;
};

}  // namespace core
