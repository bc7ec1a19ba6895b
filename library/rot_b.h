#pragma once
// RotB: a square tile (type 622) of a sibling episode's puzzle, turned a quarter turn per press
// while objMap "candela" is 0. Each starts turned by its number; once every tile stands upright
// they lock, fade out and go, and objMap "qrot" 0 keeps them gone.
#include "engine/script.h"

namespace library {

class RotB : public eng::Script {
  public:
    RotB() {
        attr("num", num, eng::AttrKind::Number, 0);          // look and start turn
        attr("counter", counter, eng::AttrKind::Number, 0);  // tiles not upright at the last check
        attr("abi", abi, eng::AttrKind::Bool, true);
        event("check", [this] { check(); });
    }
    void init() override;

    eng::Value num, counter, abi;

  private:
    void press();
    void check();
    void quarterTurn();
};

}  // namespace library
