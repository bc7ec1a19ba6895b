#pragma once
// quadriB: the paintings (types 551 and 563) of a sibling episode's wall, pressed in a secret
// order. A painting's digit is the seventh character of its type name; the latest six digits
// "113133" solve objMap "quadri", which unlocks the door "portacamera", and the paintings fly up.
// In the scene "fine" they only hang there.
#include "library/press_sequence.h"

namespace library {

class QuadriB : public PressSequence {
  public:
    void init() override;

  protected:
    const Member& member() const override;
    std::string digit(const eng::Actor& piece) const override;
    bool pressAllowed() const override;
    void startFeedback(eng::Actor& piece) override;
    void endFeedback(eng::Actor& piece) override;
    void result() override;
};

}  // namespace library
