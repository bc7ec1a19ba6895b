#pragma once
// switchDirB: a splitter (type 534) of a sibling episode's circuit board. A live pulse that
// touches it while it is ready becomes four, right, down, left and up; for two seconds after,
// and for good once the circuit is locked, it swallows live pulses.
#include "engine/script.h"

namespace library {

class SwitchDirB : public eng::Script {
  public:
    SwitchDirB() {
        attr("abi", abi, eng::AttrKind::Bool, true);         // ready to split
        attr("blocco", blocco, eng::AttrKind::Bool, false);  // the circuit is locked
    }
    void init() override;

    eng::Value abi, blocco;

  private:
    void touched(eng::Actor& pulse);
};

}  // namespace library
