#pragma once
// ActorEvents_766: the red mote of a sibling episode. It drifts on random pushes, swells and
// shrinks every one to three seconds, is slowed when it moves right or down fast, and `death`
// puts it back at a random place.
#include "engine/script.h"

namespace library {

class ActorEvents_766 : public eng::Script {
  public:
    ActorEvents_766() {
        attr("dimension", dimension, eng::AttrKind::Number, 0);  // percent it grows to
        attr("abi", abi, eng::AttrKind::Bool, true);
        event("death", [this] { death(); });
    }
    void init() override;

    eng::Value dimension, abi;

  private:
    void swellAndPush();
    void death();
};

}  // namespace library
