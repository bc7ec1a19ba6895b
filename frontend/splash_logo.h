#pragma once
// The maker's logo `QVsplash` (actor type 478): centred on the scene's width; in the splash it
// fades in with its jingle. 4 s after its creation it leads to the menu.
#include "engine/script.h"

namespace frontend {

class ActorEvents_478 : public eng::Script {
  public:
    void init() override;
};

}  // namespace frontend
