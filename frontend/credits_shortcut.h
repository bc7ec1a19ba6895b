#pragma once
// `test`, an actor behaviour no scene of the game attaches: a press on its actor sends the
// event named by `room` to itself; `room` is always "manu", whose event shows the credits at
// once, with no fades.
#include "engine/script.h"

namespace frontend {

class TestShortcut : public eng::Script {
  public:
    TestShortcut();
    void init() override;

    eng::Value room;  // the event a press sends
};

}  // namespace frontend
