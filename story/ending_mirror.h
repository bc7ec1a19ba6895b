#pragma once
// The mirror of scene 109 `fin` (actor type 1018 `specchioFIN`): out of the dark it fades in
// over 2 s while it grows eightfold over 5 s; at 3.5 s the closing frame follows and cuts the
// growth off.
#include "engine/script.h"

namespace story {

class ActorEvents_1018 : public eng::Script {
  public:
    void init() override;
};

}  // namespace story
