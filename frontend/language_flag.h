#pragma once
// `linguaQB`, the behaviour of a flag of the language scene (actor type 459 `linguaQ`): it shows
// the flag of its language code `L`; a press makes that language the game's and saves at once;
// the flag of the language in force wears a yellow frame.
#include "engine/script.h"

namespace frontend {

class LinguaQB : public eng::Script {
  public:
    LinguaQB() { attr("L", L, eng::AttrKind::Text, ""); }
    void init() override;

    eng::Value L;  // the flag's language code, also the name of its animation

  private:
    void choose();
    void draw(eng::Graphics& g);
};

}  // namespace frontend
