#pragma once
// The father (actor type 1028 `padre`) of the music room: hidden there until the ending shows
// him; the boy's shots throw him down.
#include "engine/script.h"

namespace story {

class ActorEvents_1028 : public eng::Script {
  public:
    void init() override;
};

}  // namespace story
