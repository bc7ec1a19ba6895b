#pragma once
// The navigation arrows of group 5: the right arrow DX (type 70), the left arrow SX (type 72)
// and the back button BACK (type 74). Each looks the current scene's name up in its own fixed
// table and switches to the row's scene; none reacts while a close-up or the options drop-down
// is open ("POPUP"). The tables also hold rows of the sibling episodes, whose scene names never
// occur in this one.
#include "engine/script.h"

namespace core {

// DX: stands at (740, 55) wherever it was placed.
class ActorEvents_70 : public eng::Script {
  public:
    void init() override;
};

// SX: stands at (0, 55) wherever it was placed.
class ActorEvents_72 : public eng::Script {
  public:
    void init() override;
};

// BACK: stays where the scene data put it.
class ActorEvents_74 : public eng::Script {
  public:
    void init() override;
};

}  // namespace core
