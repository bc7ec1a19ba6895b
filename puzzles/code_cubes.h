#pragma once
// cubecodeB: the three number cubes of the corridor, the lock of the music-room door. Each
// press turns a cube to its next face (1 to 12); faces 5, 9 and 11 from the top open the door
// 600 ms later, use up the office note that carries the code, and take the cubes away for good.
// The cubes test neither the selection nor any key.
#include "core/item_use.h"

namespace puzzles {

class CubecodeB : public core::ItemTarget {
  public:
    CubecodeB() {
        attr("num", num, eng::AttrKind::Number);      // 1 to 3, top to bottom (scene data)
        attr("code", code, eng::AttrKind::Number);    // cubes at their code face
        attr("abi", abi, eng::AttrKind::Bool, true);  // the cube accepts presses
    }
    void init() override;

    eng::Value num, code, abi;

  private:
    void press();
    void openDoor();
};

}  // namespace puzzles
