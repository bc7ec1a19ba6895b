#pragma once
// The shot overlay (actor type 314 `shotOverlay`): created as the boy fires, it darkens the
// stage over 0.7 s.
#include "engine/script.h"

namespace story {

class ActorEvents_314 : public eng::Script {
  public:
    void init() override;
};

}  // namespace story
