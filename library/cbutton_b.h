#pragma once
// CbuttonB: one of the four numbered buttons (type 517) of the discs box. While the box is shut
// (objMap "cassettaROT" 1) an armed press disarms every button and sends `rot` to the discs
// whose look matches its own; the discs re-arm the buttons.
#include "engine/script.h"

namespace library {

class CbuttonB : public eng::Script {
  public:
    CbuttonB() {
        attr("Ctype", Ctype, eng::AttrKind::Text);    // its number "1"-"4", its look
        attr("abi", abi, eng::AttrKind::Bool, true);  // armed; all buttons together
    }
    void init() override;

    eng::Value Ctype, abi;
};

}  // namespace library
