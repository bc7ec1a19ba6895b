#pragma once
// ActorEvents_185, the tap pointer: a red ring that grows from every press for 200 ms, and the
// selected item's picture under the finger. The actor itself is never seen; everything is
// drawn in stage coordinates wherever it stands.
#include "engine/script.h"

namespace core {

class ActorEvents_185 : public eng::Script {
  public:
    ActorEvents_185() {
        attr("draw", draw, eng::AttrKind::Bool, false);  // the ring is showing
        attr("rad", rad, eng::AttrKind::Number, 0);      // ring radius
        attr("xx", xx, eng::AttrKind::Number, 0);        // last press
        attr("yy", yy, eng::AttrKind::Number, 0);
    }
    void init() override;

    eng::Value draw, rad, xx, yy;

    static constexpr double kRingMs = 200;
    // The item picture stays out of the bar's strip at the bottom.
    static constexpr double kPictureBelowY = 430;

  private:
    void paint(eng::Graphics& g);
};

}  // namespace core
