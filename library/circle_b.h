#pragma once
// circleB: one of the four numbered discs (type 515) of a sibling episode's discs box. Hidden
// until its item ("disco1" to "disco4") is used on it, it turns 45 degrees, 3 a frame, at each
// `rot` from its button; when a turn ends with every disc at 0 degrees the box opens
// (objMap "cassettaROT" 0) and its parts (type 545) slide away.
#include "core/item_use.h"

namespace library {

class CircleB : public core::ItemTarget {
  public:
    CircleB() {
        attr("Ctype", Ctype, eng::AttrKind::Text);                 // its number "1"-"4", its look
        attr("rot", rot, eng::AttrKind::Bool, false);              // turning
        attr("counter", counter, eng::AttrKind::Number, 0);        // frames of this turn
        attr("ROTcounter", ROTcounter, eng::AttrKind::Number, 0);  // discs away from 0 degrees
        event("rot", [this] { startTurn(); });
    }
    void init() override;

    eng::Value Ctype, rot, counter, ROTcounter;

  private:
    void press();
    void startTurn();
    void step();
    void endTurn();
};

}  // namespace library
