#pragma once
// ActorEvents_852: a sibling episode's key. Taken with nothing selected once "sportelloFiore"
// is open; it gives the item "chiavelab", not its own key. No scene of this episode places it.
#include "engine/script.h"

namespace core {

class ActorEvents_852 : public eng::Script {
  public:
    void init() override;

  private:
    void press();
};

}  // namespace core
