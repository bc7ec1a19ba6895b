#pragma once
// arDOTB: the twelve dots on the closed wardrobe of the murder room. Each press flips a dot
// between "up" and "do"; the pattern opens the wardrobe (`armadioAP` 0) and, half a second
// later, shows the open wardrobe and takes the dots away. In the intro copy of the room the
// dots are only for the look.
#include "engine/script.h"

namespace puzzles {

class ArDOTB : public eng::Script {
  public:
    ArDOTB() {
        attr("num", num, eng::AttrKind::Number);          // 1 to 12 (scene data)
        attr("counter", counter, eng::AttrKind::Number);  // dots on their side, at each press
    }
    void init() override;

    eng::Value num, counter;

  private:
    void press();
    bool inIntro() const;
};

}  // namespace puzzles
