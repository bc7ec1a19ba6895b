#pragma once
// circuitLampP: a passive lamp (type 538) of a sibling episode's circuit board. Any pulse that
// crosses it while dark lights it for two seconds, and it lets the pulse travel on; once the
// circuit is locked a lit passive lamp stays lit.
#include "engine/script.h"

namespace library {

class CircuitLampP : public eng::Script {
  public:
    CircuitLampP() { attr("blocco", blocco, eng::AttrKind::Bool, false); }
    void init() override;

    eng::Value blocco;
};

}  // namespace library
