#pragma once
// OBJtakeB: a loose object that one press with nothing selected takes into the inventory, once
// the furniture or puzzle holding it is open (every key of its gate list at "0" in objMap).
#include "engine/script.h"

namespace core {

class OBJtakeB : public eng::Script {
  public:
    OBJtakeB() {
        attr("BlocchiLIST", BlocchiLIST, eng::AttrKind::List);  // the gate: objMap keys
        attr("abi", abi, eng::AttrKind::Bool, false);           // gate result of the last press
    }
    void init() override;

    eng::Value BlocchiLIST, abi;

  private:
    void press();
};

}  // namespace core
