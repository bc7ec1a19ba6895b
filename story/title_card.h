#pragma once
// The title card (actor type 610 `goINtroCornice`) of scene 63 `introCornice`: the series name
// and the episode's date line fade in together inside the frame, 800 ms in and over 100 drawn
// frames; once both are fully shown a tap leads to the first intro scene. Placed in scene 66
// `fineCornice` it would show the closing row and lead back to the menu (no scene does that).
#include "engine/script.h"

namespace story {

class ActorEvents_610 : public eng::Script {
  public:
    ActorEvents_610() {
        attr("testoL", testoL, eng::AttrKind::List);
        attr("testo", testo, eng::AttrKind::Text);
        attr("riga", riga, eng::AttrKind::Number, 0);
        attr("op", op, eng::AttrKind::Number, 0);
        attr("abi", abi, eng::AttrKind::Bool, false);
    }
    void init() override;

    eng::Value testoL;  // rows of the story file
    eng::Value testo;   // the row under the series name, in code-point form
    eng::Value riga;    // its index
    eng::Value op;      // opacity of both texts in percent
    eng::Value abi;     // the fade-in has begun

  private:
    void draw(eng::Graphics& g);
    void tap();
};

}  // namespace story
