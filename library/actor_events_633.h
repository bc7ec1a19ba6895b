#pragma once
// ActorEvents_633: a sibling episode's fading figure, invisible from its creation; nothing here
// shows it again.
#include "engine/script.h"

namespace library {

class ActorEvents_633 : public eng::Script {
  public:
    void init() override;
};

}  // namespace library
