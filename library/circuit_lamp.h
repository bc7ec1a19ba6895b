#pragma once
// circuitLamp: a lamp (type 540) of a sibling episode's circuit board. It swallows every pulse;
// a dark lamp lights and 500 ms later adds up the lamps of the scene (looks "0" and "1"). Three
// lit at once lock the whole board and end the puzzle: objMap "circuito" 0 and scene 58.
#include "engine/script.h"

namespace library {

class CircuitLamp : public eng::Script {
  public:
    CircuitLamp() {
        attr("counter", counter, eng::AttrKind::Number, 0);  // the sum at this lamp's last count
        attr("blocco", blocco, eng::AttrKind::Bool, false);  // the circuit is locked
    }
    void init() override;

    eng::Value counter, blocco;

  private:
    void touched(eng::Actor& pulse);
    void count();
};

}  // namespace library
