#pragma once
// lightB: a sibling episode's room light. A black veil over the room (not the bar strip)
// flickers at random, drops fall from the top edge at random intervals, and by the lift's floor
// `PIANO` either a sound is heard once or an extra figure shows at the top edge.
#include "engine/script.h"

namespace library {

class LightB : public eng::Script {
  public:
    LightB() {
        attr("draw", draw, eng::AttrKind::Bool, true);  // the veil is drawn
        attr("op", op, eng::AttrKind::Number, 0);       // its opacity in percent
        event("on", [this] { on(); });
        event("off", [this] { off(); });
        event("goccia", [this] { goccia(); });
    }
    void init() override;

    eng::Value draw, op;

  private:
    void on();
    void off();
    void goccia();
    double secondsMs(double sec) const { return sec * 1000; }
};

}  // namespace library
