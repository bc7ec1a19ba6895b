#pragma once
// The sound switch `musicONoff` (actor type 450): in the splash, the menu, the language and
// credits scenes, and as the second item of the in-room options drop-down. It shows SOUND as it
// was when the switch was created ("true" or "false"), and again after the menu's load; each
// press turns all sound off or on and keeps the choice in SOUND. It clicks no sound and looks at
// neither the selection nor a panel.
#include "engine/script.h"

namespace frontend {

class ActorEvents_450 : public eng::Script {
  public:
    void init() override;

  private:
    void toggle();
};

// After a load: the volume of all sounds follows SOUND, and the scene's switches show it.
void followSoundSetting(eng::Scene& scene);

}  // namespace frontend
