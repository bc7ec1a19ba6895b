#pragma once
// `optionsB`, the in-room options button (type 499, created by the inventory bar): it creates
// the four drop-down items parked off the stage, and each press opens or closes the drop-down.
// Open, the selection reads "POPUP", the navigation arrows are hidden and the items stand in a
// column under the button on a black box.
#include "engine/script.h"

namespace frontend {

class OptionsB : public eng::Script {
  public:
    static constexpr double kParkedX = -380;
    static constexpr int kItemGroup = 7;

    OptionsB();
    void init() override;

    eng::Value open;

  private:
    void toggle();
    void draw(eng::Graphics& g);
};

}  // namespace frontend
