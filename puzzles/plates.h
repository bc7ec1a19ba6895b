#pragma once
// rotanteB: one of the four plates on the wall of the plates close-up (`piatti`, actor type
// 937). Each release with nothing selected turns the plate 45 degrees clockwise; every release
// records the plate's angle in plate 1's code list, and plate 1 tests the code. Plates at 225,
// 315, 45 and 315 degrees open the kitchen hatch (`portelloCucina` 1) and lead back to the
// kitchen. Outside `piatti` the same rule drives a sibling episode's dials (type 680).
#include "engine/script.h"

namespace puzzles {

class RotanteB : public eng::Script {
  public:
    RotanteB() {
        attr("num", num, eng::AttrKind::Number, 0);   // the plate's entry in the code list
        attr("codeL", codeL, eng::AttrKind::List);    // plate 1 only: "a", then four angles
        attr("abi", abi, eng::AttrKind::Bool, true);  // the plate answers releases
        attr("code", code, eng::AttrKind::Text);      // the code text of the last check
        event("check", [this] { check(); });
    }
    void init() override;

    eng::Value num, codeL, abi, code;

  private:
    void release();
    void check();
};

}  // namespace puzzles
