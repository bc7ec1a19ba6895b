#pragma once
// goup: one push straight up for its actor at every `go`.
#include "engine/script.h"

namespace library {

class Goup : public eng::Script {
  public:
    Goup() {
        event("go", [this] { go(); });
    }

  private:
    void go();
};

}  // namespace library
