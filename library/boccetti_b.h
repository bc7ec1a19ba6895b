#pragma once
// boccettiB: one of three bottles ("b1", "b2", "b3") of a sibling episode lying in its room.
// With nothing selected a press takes it into the inventory once the object that gates it is
// done (objMap "piano2", "sportelloCamino" or "scudo" at 0); a bottle once taken never returns.
#include "engine/script.h"

namespace library {

class BoccettiB : public eng::Script {
  public:
    BoccettiB() {
        attr("anim", anim, eng::AttrKind::Text);          // its key, look and inventory item
        attr("TOremove", TOremove, eng::AttrKind::Text);  // declared; never read
    }
    void init() override;

    eng::Value anim, TOremove;

  private:
    void press();
};

}  // namespace library
