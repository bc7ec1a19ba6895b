#pragma once
// Crot: a circuit piece (type 531) of a sibling episode's board. A press turns it, with every
// piece of its link group `num`, by a quarter turn of 45 frames; a live pulse that touches it
// goes on in the direction it faces, unless it passed one on in the last two seconds.
#include "engine/script.h"

namespace library {

class Crot : public eng::Script {
  public:
    Crot() {
        attr("rot", rot, eng::AttrKind::Bool, false);        // turning
        attr("counter", counter, eng::AttrKind::Number, 0);  // degrees of this quarter turn so far
        attr("num", num, eng::AttrKind::Number, 0);          // link group; 0 turns alone
        attr("master", master, eng::AttrKind::Bool, false);  // sends the first pulse on `go`
        attr("abi", abi, eng::AttrKind::Bool, true);         // ready to pass a pulse on
        attr("blocco", blocco, eng::AttrKind::Bool, false);  // the circuit is locked
        event("go", [this] { go(); });
    }
    void init() override;

    eng::Value rot, counter, num, master, abi, blocco;

  private:
    void press();
    void turn();
    void touched(eng::Actor& pulse);
    void go();
    void coolDown();
};

}  // namespace library
