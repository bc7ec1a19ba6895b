#pragma once
// macchieB: a stain of a sibling episode, showing the look its `anim` names. In the lift
// ("ascensore") the stains of type 348 that belong to another floor than `PIANO` remove
// themselves.
#include "engine/script.h"

namespace library {

class MacchieB : public eng::Script {
  public:
    MacchieB() { attr("anim", anim, eng::AttrKind::Text); }
    void init() override;

    eng::Value anim;
};

}  // namespace library
