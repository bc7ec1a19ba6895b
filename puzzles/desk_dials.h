#pragma once
// rotanteSCRIV: the six dials of the office desk's close-up (puzzleScrivania). Each press turns
// a dial a further 45 degrees; dial 1 keeps the code list of the visit, in which every dial
// records its angle after its last press, and tests the joined code. The solution locks the
// dials, opens the desk (`puzScrivania` 1, which the desk turns into its open look on the next
// office entry), uses up the kitchen note and goes back to the office.
#include "core/item_use.h"

namespace puzzles {

class RotanteSCRIV : public core::ItemTarget {
  public:
    RotanteSCRIV() {
        attr("num", num, eng::AttrKind::Number);      // 1 to 6, from the scene data
        attr("codeL", codeL, eng::AttrKind::List);    // the code list; dial 1's is the one used
        attr("code", code, eng::AttrKind::Text);      // the joined code, built by dial 1
        attr("abi", abi, eng::AttrKind::Bool, true);  // the dial accepts presses
        event("check", [this] { check(); });
    }
    void init() override;

    eng::Value num, codeL, code, abi;

  private:
    void press();
    void check();
    // The live dial whose `_num` is 1, or null.
    eng::Actor* firstDial() const;
};

}  // namespace puzzles
