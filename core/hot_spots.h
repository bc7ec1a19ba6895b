#pragma once
// The hot-spot regions: region 0 of the music room (the piano) and of the kitchen (left of the
// hatch) leads into the room's close-up puzzle while that puzzle is playable (its objMap key 2).
#include "engine/script.h"

namespace core {

// SceneEvents_90, the music room's sheet, also carried by its intro copy, which has no region
// (so nothing is attached there). The piano leads to `Piano` (103) whatever is selected.
class SceneEvents_90 : public eng::Script {
  public:
    void init() override;
};

// SceneEvents_93, the kitchen's sheet: the area leads to the plates `piatti` (94), only with
// nothing selected.
class SceneEvents_93 : public eng::Script {
  public:
    void init() override;
};

}  // namespace core
