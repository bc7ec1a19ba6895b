#pragma once
// SceneEvents_97: the grid of the tic-tac-toe scene, four black lines 3 px wide between the
// nine cells, drawn on every frame over everything else. It keeps no state.
#include "engine/script.h"

namespace puzzles {

class SceneEvents_97 : public eng::Script {
  public:
    void init() override;
};

}  // namespace puzzles
