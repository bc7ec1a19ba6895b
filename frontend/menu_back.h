#pragma once
// ActorEvents_452, `menuBack`: the options drop-down's way back to the menu. The selection is
// left as it is; the menu's reload of the save restores it.
#include "engine/script.h"

namespace frontend {

class ActorEvents_452 : public eng::Script {
  public:
    void init() override;
};

}  // namespace frontend
