#pragma once
// switchB: one of the nine pieces (type 676) of a sibling episode's swap puzzle on a 3 x 3 grid.
// A tap selects a piece (red), a tap on another swaps the two, a second tap on the selected one
// drops the selection. The pieces share the selection through one another's attributes; piece 1
// tests the grid after every tap, and nine pieces on their cells solve objMap "pellovopezzi".
#include "engine/script.h"

namespace library {

class SwitchB : public eng::Script {
  public:
    SwitchB() {
        attr("anim", anim, eng::AttrKind::Number, 0);      // the piece's number 1-9, and its look
        attr("sel", sel, eng::AttrKind::Bool, false);      // this is the selected piece
        attr("ready", ready, eng::AttrKind::Bool, false);  // another piece is selected
        attr("me", me, eng::AttrKind::Actor);              // the selected piece, or itself
        attr("xx", xx, eng::AttrKind::Number, 0);
        attr("yy", yy, eng::AttrKind::Number, 0);
        attr("code", code, eng::AttrKind::Number, 0);  // pieces found on their cells (piece 1)
        event("reset", [this] { me = self(); });
        event("check", [this] { check(); });
        event("die", [this] { die(); });
    }
    void init() override;

    eng::Value anim, sel, ready, me, xx, yy, code;

  private:
    void tap();
    void check();
    void die();
};

}  // namespace library
