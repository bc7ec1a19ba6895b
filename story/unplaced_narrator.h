#pragma once
// The sibling episodes' walking narrator (actor type 616). Invisible, it walks right from its
// place and tells rows of the story file in the text box: in `intro2` and `fine` on timers, in
// `introCasa` on taps; from `fine` a tap leads to the closing frame once its walk is over, from
// `introCasa` to the next sibling scene. No scene of this episode has those names or places it;
// anywhere else it only hides its picture.
#include "engine/script.h"

namespace story {

class ActorEvents_616 : public eng::Script {
  public:
    ActorEvents_616() {
        attr("testoL", testoL, eng::AttrKind::List);
        attr("testo", testo, eng::AttrKind::Text);
        attr("step", step, eng::AttrKind::Number, 0);
        attr("riga", riga, eng::AttrKind::Number, 0);
        attr("abi", abi, eng::AttrKind::Bool, false);
        attr("FONT", FONT, eng::AttrKind::Font);
        attr("finABI", finABI, eng::AttrKind::Bool, false);
        event("write", [this] { write(); });
        event("write2", [this] { write2(); });
    }
    void init() override;

    eng::Value testoL;  // rows of the story file as last read
    eng::Value testo;   // the row shown, in code-point form
    eng::Value step;    // set to 0 and never read
    eng::Value riga;    // the row to show
    eng::Value abi;     // taps are accepted (`introCasa`); the walk goes on (`intro2`, `fine`)
    eng::Value FONT;    // the font of the row
    eng::Value finABI;  // the walk in `fine` is over: a tap may leave

  private:
    void write();
    void write2();
    void frame();
    void tap();
    void walk(double vx);
};

}  // namespace story
