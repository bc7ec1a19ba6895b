#pragma once
// levettaB: one of the five levers (type 529) of a sibling episode's close-up, dragged up or down
// between five notches. Every release anywhere snaps the levers to their notches and reads the
// code "a" + the notches of levers 1 to 5; the right code solves objMap "armadio".
#include "engine/script.h"

namespace library {

class LevettaB : public eng::Script {
  public:
    LevettaB() {
        attr("num", num, eng::AttrKind::Number, 0);     // the lever's place in the code
        attr("posLIST", posLIST, eng::AttrKind::List);  // the notch heights, top first
        attr("POS", POS, eng::AttrKind::Number, 2);     // the lever's notch
        attr("Grabbed", Grabbed, eng::AttrKind::Bool, false);
        attr("code", code, eng::AttrKind::Text);           // the code last built
        attr("abi", abi, eng::AttrKind::Bool, true);       // movable and tested
        attr("soundY", soundY, eng::AttrKind::Number, 0);  // the last y heard
        // Kept for other scripts; nothing here is steered by them.
        attr("X Offset", xOffset, eng::AttrKind::Number, 0);
        attr("Old X", oldX, eng::AttrKind::Number, 0);
        attr("Y Offset", yOffset, eng::AttrKind::Number, 0);
        attr("Old Y", oldY, eng::AttrKind::Number, 0);
        attr("l1", l1, eng::AttrKind::Actor);
        attr("l2", l2, eng::AttrKind::Actor);
        attr("l3", l3, eng::AttrKind::Actor);
        attr("l4", l4, eng::AttrKind::Actor);
        attr("l5", l5, eng::AttrKind::Actor);
    }
    void init() override;

    eng::Value num, posLIST, POS, Grabbed, code, abi, soundY, xOffset, oldX, yOffset, oldY, l1, l2,
        l3, l4, l5;

    static constexpr double kNotches[5] = {33, 109, 186, 266, 343};

  private:
    void frame();
    void drag();
    void released();
    double notchY(double pos) const;
};

}  // namespace library
