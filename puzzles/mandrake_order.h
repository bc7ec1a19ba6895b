#pragma once
// mandragoreB: the four mandrakes of the secret cellar. Once the hook is done and while the
// hatch in front of the mirror is closed, each press dips the mandrake for 100 ms and adds its
// label to a code shared by all four, which keeps only the last six labels; "241341" folds the
// hatch away.
#include "engine/script.h"

namespace puzzles {

class MandragoreB : public eng::Script {
  public:
    MandragoreB() {
        attr("anim", anim, eng::AttrKind::Text);                // the label, also its look
        attr("clickABI", clickABI, eng::AttrKind::Bool, true);  // false during the dip
        attr("code", code, eng::AttrKind::Text);                // the last presses, oldest first
    }
    void init() override;

    eng::Value anim, clickABI, code;

  private:
    void press();
};

}  // namespace puzzles
