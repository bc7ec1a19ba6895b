#pragma once
// boccettiSEQB: one of the four slots of a sibling episode's bottle machine. While the machine
// waits (objMap "macchinaBoccetti" 1) an empty slot ("Animation 4") takes whichever bottle is
// selected; after the machine has run the slots show their final order by place. `sx` and `dx`
// slide the slot one 32-pixel step left or right; the step ends by distance, exactly.
#include "core/item_use.h"

namespace library {

class BoccettiSEQB : public core::ItemTarget {
  public:
    BoccettiSEQB() {
        attr("num", num, eng::AttrKind::Number, 0);      // the slot's number 1-4
        attr("pos", pos, eng::AttrKind::Number, 0);      // its place along the machine 1-4
        attr("move", move, eng::AttrKind::Bool, false);  // a sideways step is under way
        attr("xx", xx, eng::AttrKind::Number, 0);        // x where the step began, then its end
        event("sx", [this] { startStep(-1); });
        event("dx", [this] { startStep(+1); });
    }
    void init() override;

    eng::Value num, pos, move, xx;

  private:
    void press();
    void startStep(int direction);
    void step();
};

}  // namespace library
