#pragma once
// Scene sheet of `creditR` (46): loops the credits music at the start, over the menu music,
// which goes on. The game ships no sound 408, so nothing more is heard. The back key does
// nothing here.
#include "engine/script.h"

namespace frontend {

class SceneEvents_46 : public eng::Script {
  public:
    void init() override;
};

}  // namespace frontend
