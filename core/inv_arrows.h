#pragma once
// The two arrows of the inventory bar. Each press scrolls the bar through `invB`, whatever is
// selected; the scroll sound is the bar's, and only when a step is taken.
#include "engine/script.h"

namespace core {

// invSX, type 62: one step back towards the start of the list.
class ActorEvents_62 : public eng::Script {
  public:
    void init() override;
};

// invDX, type 64: one step towards the end of the list.
class ActorEvents_64 : public eng::Script {
  public:
    void init() override;
};

}  // namespace core
