#pragma once
// ActorEvents_342: the burst of light over the solved mirror (`mirrorBurst`), a picture that
// covers the stage. It sounds at once, stays invisible for 200 ms, then shows fully and fades
// out over 0.8 s, and removes itself 1000 ms after its creation.
#include "engine/script.h"

namespace puzzles {

class ActorEvents_342 : public eng::Script {
  public:
    void init() override;
};

}  // namespace puzzles
