#pragma once
// ActorEvents_674, drawerCodePOP: the code pop-up of a sibling episode's desk drawer. Five
// wheels, each stepped 0 to 9 and round again by a press, keep their digits in the game
// attribute "cassettoLISTpel", so a reopened pop-up shows what was last set; "63563" locks the
// pop-up and, a second later, closes it and opens the drawer of every desk.
#include "engine/script.h"

namespace library {

class ActorEvents_674 : public eng::Script {
  public:
    ActorEvents_674() {
        attr("abi", abi, eng::AttrKind::Bool, true);  // accepts presses until the code is right
        attr("code", code, eng::AttrKind::Text);      // the five digits joined by the last test
        event("check", [this] { check(); });
    }
    void init() override;

    eng::Value abi, code;

  private:
    void pressClose();
    void pressWheels();
    void check();
    void closeDesks();
    void drawDigits(eng::Graphics& g);
    eng::ListPtr wheels();
};

}  // namespace library
