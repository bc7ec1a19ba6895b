#pragma once
// The menu's credits button (actor type 435 `credit`): a press leads to the credits scene
// unless a confirmation panel is alive, in which case it is ignored without a sound.
#include "engine/script.h"

namespace frontend {

class ActorEvents_435 : public eng::Script {
  public:
    void init() override;
};

}  // namespace frontend
