#pragma once
// sangueB: turns its actor into the source of a spurt of blood. `go` throws a burst of five
// drops at once and lets more flow, three drops every 100 ms, for the next second. The drops
// (types 728, 730, 732) are physics bodies pushed once each and then left alone.
#include "engine/script.h"

namespace core {

class SangueB : public eng::Script {
  public:
    SangueB() {
        attr("blood", blood, eng::AttrKind::Bool, false);  // drops flow on every tick while true
        event("go", [this] { go(); });
    }
    void init() override;

    eng::Value blood;

  private:
    void go();
    void tick();
    // One drop of `type`, pushed in a direction drawn from [dirFrom, dirTo] degrees with a force
    // drawn from [forceFrom, forceTo].
    void throwDrop(int type, int dirFrom, int dirTo, int forceFrom, int forceTo);
};

}  // namespace core
