#pragma once
// girelloB: one turning disc (type 812) of a sibling episode's close-up. A `rot` turns it a
// quarter turn, 2 degrees a frame for 45 frames, carrying the tiles (type 810) whose centres lie
// on its four rim points on revolute joints; then every tile is set on the scene's tile grid and,
// 100 ms later, the disc tests the twelve targets. While one disc turns every disc is locked.
#include "core/item_use.h"

namespace library {

class GirelloB : public core::ItemTarget {
  public:
    GirelloB() {
        attr("counter", counter, eng::AttrKind::Number, 0);  // frames turned; tiles pinned
        attr("j1", j1, eng::AttrKind::Any);
        attr("j2", j2, eng::AttrKind::Any);
        attr("j3", j3, eng::AttrKind::Any);
        attr("j4", j4, eng::AttrKind::Any);
        attr("rot", rot, eng::AttrKind::Bool, false);  // a quarter turn is under way
        attr("abi", abi, eng::AttrKind::Bool, true);   // accepts a turn
        attr("j5", j5, eng::AttrKind::Any);
        attr("dx", dx, eng::AttrKind::Bool, false);                // clockwise (the angle grows)
        attr("countCheck", countCheck, eng::AttrKind::Number, 0);  // tiles on target
        event("rot", [this] { startTurn(); });
        event("check", [this] { check(); });
    }
    void init() override;

    eng::Value counter, j1, j2, j3, j4, rot, abi, j5, dx, countCheck;

  private:
    void startTurn();
    void step();
    void settle();
    void check();
    void drawRing(eng::Graphics& g);
    eng::Value* jointSlot(int index);
};

}  // namespace library
