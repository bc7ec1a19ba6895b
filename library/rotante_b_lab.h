#pragma once
// rotanteBLAB: one of the six dials (type 867) of a sibling episode's lab lock, turned by 45
// degrees a press while objMap "rotlab" is 1. The dial numbered 1 holds the six slots' angles;
// 90, 90, 180, 270, 180 and 180 open the lock: "rotlab" 0, "indizioOcchi" used up and the lever
// arms let down.
#include "core/item_use.h"

namespace library {

class RotanteBLAB : public core::ItemTarget {
  public:
    RotanteBLAB() {
        attr("num", num, eng::AttrKind::Number, 0);  // the dial's slot
        attr("codeL", codeL, eng::AttrKind::List);   // the slots (the holder's)
        attr("code", code, eng::AttrKind::Text);     // the slots joined at the last check
        attr("abi", abi, eng::AttrKind::Bool, true);
        event("check", [this] { check(); });
    }
    void init() override;

    eng::Value num, codeL, code, abi;

  private:
    void press();
    void check();
};

}  // namespace library
