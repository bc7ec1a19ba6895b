#pragma once
// switchBdadi: one of the five dice (type 827) of a sibling episode's swap puzzle in a row. A
// press selects a die (red), a press on another swaps the two, a second press on the selected
// one drops the selection; die 1 tests the row after every press, and five dice at their home x
// solve objMap "dadi" and fade die 2 away. Later visits show the solved faces, every die locked.
#include "engine/script.h"

namespace library {

class SwitchBdadi : public eng::Script {
  public:
    SwitchBdadi() {
        attr("sel", sel, eng::AttrKind::Bool, false);      // this is the selected die
        attr("me", me, eng::AttrKind::Actor);              // the selected die, or itself
        attr("ready", ready, eng::AttrKind::Bool, false);  // another die is selected
        attr("xx", xx, eng::AttrKind::Number, 0);
        attr("yy", yy, eng::AttrKind::Number, 0);
        attr("anim", anim, eng::AttrKind::Number, 0);  // the die's number 1-5
        attr("code", code, eng::AttrKind::Number, 0);  // dice found at home (die 1)
        attr("dado", dado, eng::AttrKind::Text);       // the face shown at scene start
        attr("abi", abi, eng::AttrKind::Bool, true);   // answers presses
        event("reset", [this] { me = self(); });
        event("die", [this] { die(); });
        event("check", [this] { check(); });
    }
    void init() override;

    eng::Value sel, me, ready, xx, yy, anim, code, dado, abi;

  private:
    void press();
    void check();
    void die();
};

}  // namespace library
