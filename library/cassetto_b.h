#pragma once
// cassettoB: the drawer of a sibling episode's desk (type 682), locked by a five-digit code.
// The desk's look follows objMap "scrivania_pel" (2 locked, 0 open); a press on the drawer
// front of a locked desk veils the stage and opens the code pop-up (type 674), whose `open`
// unlocks the drawer 700 ms later and lays out its two contents.
#include "engine/script.h"

namespace library {

class CassettoB : public eng::Script {
  public:
    CassettoB() {
        attr("draw", draw, eng::AttrKind::Bool, false);  // the pop-up is open: veil, no presses
        event("open", [this] { open(); });
    }
    void init() override;

    eng::Value draw;

  private:
    void press();
    void open();
    void placeContents();
    void drawVeil(eng::Graphics& g);
};

}  // namespace library
