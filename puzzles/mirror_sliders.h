#pragma once
// tastoSpecchioB: the four sliders around the cellar mirror's close-up (specchioPUZZLE). Each
// slider owns one picture on its own layer; dragging the slider up fades the picture in, down
// fades it out. With "lui", "occhi" and "sangue" at the top and "nero" at the bottom every
// slider still moving runs `fin`: the mirror's key becomes 1, a burst of light shows and the
// game returns to the cellar a second later.
#include "engine/script.h"

namespace puzzles {

class TastoSpecchioB : public eng::Script {
  public:
    TastoSpecchioB() {
        attr("type", type, eng::AttrKind::Text);  // the picture's name and the target's key
        attr("id", id, eng::AttrKind::Number);    // layer of the picture
        attr("Distance", Distance, eng::AttrKind::Number);  // half the travel
        attr("STX", STX, eng::AttrKind::Number);            // centre line: y at the start
        attr("D", D, eng::AttrKind::Number);                // slider y minus finger y at the press
        attr("follow", follow, eng::AttrKind::Bool, false);
        attr("IMAGE", IMAGE, eng::AttrKind::Any);         // the picture as attached to its layer
        attr("counter", counter, eng::AttrKind::Number);  // sliders in place this frame
        attr("ABI", ABI, eng::AttrKind::Bool, true);      // still moving and testing
        event("fin", [this] { fin(); });
    }
    void init() override;

    eng::Value type, id, Distance, STX, D, follow, IMAGE, counter, ABI;

  private:
    void frame();
    void fin();
};

}  // namespace puzzles
