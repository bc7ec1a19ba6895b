#pragma once
// tastiLettoB: the keys (type 549) of the keypad at a sibling episode's bed. A key's digit is
// the name of its look. The keys start at "00"; the latest seven digits are compared only once
// the text overruns them, and "2550797" solves objMap "seqletto": the keys stay red and the game
// leaves for scene 21.
#include "library/press_sequence.h"

namespace library {

class TastiLettoB : public PressSequence {
  public:
    TastiLettoB() { attr("Anim", Anim, eng::AttrKind::Text); }  // the key's look, its digit
    void init() override;

    eng::Value Anim;

  protected:
    const Member& member() const override;
    std::string digit(const eng::Actor& piece) const override { return piece.animation(); }
    void startFeedback(eng::Actor& piece) override;
    void endFeedback(eng::Actor& piece) override;
    void result() override;
};

}  // namespace library
