#pragma once
// cappelloB: a sibling episode's hat, lifted by physics impulses once objMap "quadro" is 0 and
// while "cervello" is 1. With an actor of type 690 in the scene each tap lifts or lowers it;
// without one a tap makes it hop (up, a pause, down again). `tre` wobbles it upright at y 51.
#include "engine/script.h"

namespace library {

class CappelloB : public eng::Script {
  public:
    CappelloB() {
        attr("up", up, eng::AttrKind::Bool, false);          // lifted, once a lift has ended
        attr("counter", counter, eng::AttrKind::Number, 0);  // live actors of type 690 at the tap
        event("giu", [this] { giu(); });
        event("tre", [this] { tre(); });
    }
    void init() override;

    eng::Value up, counter;

  private:
    void tap();
    void giu();
    void tre();
    void lift();
    void lower();
    bool atRest() const;
};

}  // namespace library
