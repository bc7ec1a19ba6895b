#pragma once
// The two buttons of a picture close-up that scene data put together from separate actors:
// face pictures (type 369), a turn-over button (373) and a close button (371); in a scene named
// "uscita" the close button serves exit pictures (375) instead.
#include "engine/script.h"

namespace core {

// Close button, type 371: ends the picture close-up and restores what an open close-up changes
// elsewhere (the arrows' opacity, `pointerDraw`, the selection), whatever they were.
class ActorEvents_371 : public eng::Script {
  public:
    void init() override;

  private:
    void press();
};

// Turn-over button, type 373: every face picture narrows to nothing, changes face (animation
// number + 1 from the front, - 1 back) 300 ms after the press and widens again.
class ActorEvents_373 : public eng::Script {
  public:
    ActorEvents_373() {
        attr("abi", abi, eng::AttrKind::Bool, true);      // presses accepted
        attr("front", front, eng::AttrKind::Bool, true);  // the pictures show their front faces
    }
    void init() override;

    eng::Value abi, front;

  private:
    void press();
    void changeFaces();
};

}  // namespace core
