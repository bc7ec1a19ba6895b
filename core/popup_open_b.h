#pragma once
// POPupOpenB: a room object that a press with nothing selected opens in the item close-up,
// showing the close-up picture named by the object's type. Its carrier's own script decides
// when it is enabled.
#include "engine/script.h"

namespace core {

class POPupOpenB : public eng::Script {
  public:
    POPupOpenB() {
        attr("counter", counter, eng::AttrKind::Number, 0);  // live close-ups at the last press
    }
    void init() override;

    eng::Value counter;

  private:
    void press();
};

}  // namespace core
