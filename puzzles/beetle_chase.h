#pragma once
// scaraB: the red beetle of the hall, made of four spots of which one shows it at a time. A
// press makes it vanish and show at the next spot 200 ms later; the press at the fourth spot
// catches it into the inventory as `scarared`.
#include "engine/script.h"

namespace puzzles {

class ScaraB : public eng::Script {
  public:
    ScaraB() {
        attr("num", num, eng::AttrKind::Number);               // the spot, 1 to 4 (scene data)
        attr("current", current, eng::AttrKind::Number);       // the spot where the beetle is
        attr("visible", visible, eng::AttrKind::Bool, false);  // shows the beetle, takes presses
        event("update", [this] { update(); });
    }
    void init() override;

    eng::Value num, current, visible;

  private:
    void press();
    void update();
};

}  // namespace puzzles
