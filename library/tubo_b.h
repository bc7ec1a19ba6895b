#pragma once
// tuboB: the tube of a sibling episode's bottle machine. One `go` marks the flower grown
// (objMap "fiore" 1) at once, runs the tube for 2 s, and a second later every flower (type 844)
// shows at full opacity and grows to full size over a second.
#include "engine/script.h"

namespace library {

class TuboB : public eng::Script {
  public:
    TuboB() {
        event("go", [this] { go(); });
    }

  private:
    void go();
};

}  // namespace library
