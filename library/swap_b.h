#pragma once
// swapB: one of the eight numbered pieces (type 524) of a sibling episode's sliding tiles, in a
// 3 x 3 field with one gap. The board is a 5 x 5 array kept by the piece that starts on cell 7
// (the master), walls all round the field; a press slides a piece beside the gap into it, and
// the master solves the puzzle when its rows add up to 10, 12 and 7 while objMap "comodino" is 0.
#include "core/item_use.h"

namespace library {

class SwapB : public core::ItemTarget {
  public:
    SwapB() {
        attr("pezzo", pezzo, eng::AttrKind::Number, 0);      // the cell it stands on
        attr("Xmax", Xmax, eng::AttrKind::Number, 0);        // its value, and its look
        attr("position", position, eng::AttrKind::List);     // the board, or this piece's copy
        attr("master", master, eng::AttrKind::Bool, false);  // this piece keeps the board
        attr("MASTERobj", MASTERobj, eng::AttrKind::Actor);  // the master (itself for the master)
        attr("abi", abi, eng::AttrKind::Bool, true);         // accepts presses
        event("check", [this] { check(); });
        event("go", [this] { go(); });
        event("MNG", [] {});  // the solution runs it; it does nothing
    }
    void init() override;

    eng::Value pezzo, Xmax, position, master, MASTERobj, abi;

  private:
    void press();
    void check();
    void go();
    // A copy of the master's board, or an empty list while no master is known.
    eng::ListPtr masterBoard() const;
    void handBack();
};

}  // namespace library
