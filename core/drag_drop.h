#pragma once
// DragandDrop: the player picks its actor up with the finger, drags it and drops it where the
// finger is lifted, with the inventory sound at the pick-up and the click sound at the drop. It
// tests no selection and no other behaviour; everything happens in one per-frame listener.
#include "engine/script.h"

namespace core {

class DragandDrop : public eng::Script {
  public:
    DragandDrop() {
        attr("Grabbed", Grabbed, eng::AttrKind::Bool, false);
        attr("X Offset", XOffset, eng::AttrKind::Number, 0);  // actor x - finger x at the grab
        attr("Y Offset", YOffset, eng::AttrKind::Number, 0);
        attr("Old X", OldX, eng::AttrKind::Number, 0);  // finger at the grab, for other scripts
        attr("Old Y", OldY, eng::AttrKind::Number, 0);
        attr("Cannot Exit Screen", CannotExitScreen, eng::AttrKind::Bool, true);
        attr("soundABI", soundABI, eng::AttrKind::Bool, true);  // true: the next grab sounds
    }
    void init() override;

    eng::Value Grabbed, XOffset, YOffset, OldX, OldY, CannotExitScreen, soundABI;

  private:
    void frame();
};

}  // namespace core
