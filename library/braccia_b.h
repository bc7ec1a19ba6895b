#pragma once
// bracciaB: the hanging lever arms (type 793) of a sibling episode's lab, pressed in a secret
// order while objMap "posterLAB" is 1. An arm's digit is its `dx`; the latest six digits
// "121122" solve "posterLAB" and send the lab poster (type 795) up and away. The lab dials let
// the arms down from above the screen; each stops itself at y -84.
#include "library/press_sequence.h"

namespace library {

class BracciaB : public PressSequence {
  public:
    BracciaB() { attr("dx", dx, eng::AttrKind::Number, 0); }  // the arm's digit
    void init() override;

    eng::Value dx;

    static constexpr double kLoweredY = -84;

  protected:
    const Member& member() const override;
    std::string digit(const eng::Actor&) const override { return dx.text(); }
    bool pressAllowed() const override;
    void startFeedback(eng::Actor& piece) override;
    void endFeedback(eng::Actor& piece) override;
    void result() override;
};

}  // namespace library
