#pragma once
// The picture of the first intro scene, 105 `introcasa` (actor type 1012 `fondatoreIntro`): it
// fades in from 500 ms on; the first tap after that tells the row of the house in the text box,
// the next one hides it and leaves for the murder-room copy 200 ms later.
#include "engine/script.h"

namespace story {

class ActorEvents_1012 : public eng::Script {
  public:
    ActorEvents_1012() {
        attr("testoL", testoL, eng::AttrKind::List);
        attr("testo", testo, eng::AttrKind::Text);
        attr("riga", riga, eng::AttrKind::Number, 0);
        attr("step", step, eng::AttrKind::Number, 0);
        attr("abi", abi, eng::AttrKind::Bool, false);
        attr("FONT", FONT, eng::AttrKind::Font);
        event("write", [this] { write(); });
    }
    void init() override;

    eng::Value testoL;  // rows of the story file as last read
    eng::Value testo;   // the row shown, in code-point form
    eng::Value riga;    // the row to show
    eng::Value step;    // 0 before the row is shown, 1 after
    eng::Value abi;     // taps are accepted
    eng::Value FONT;    // the font of the row

  private:
    void write();
    void tap();
};

}  // namespace story
