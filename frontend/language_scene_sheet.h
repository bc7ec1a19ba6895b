#pragma once
// Scene sheet of `lingue` (45): the back key does nothing here; only BACK leaves the scene.
#include "engine/script.h"

namespace frontend {

class SceneEvents_45 : public eng::Script {
  public:
    void init() override;
};

}  // namespace frontend
