#pragma once
// The invisible narrator (actor type 1014 `introEDITtollard`) of the three intro room copies
// and of the card scene. In the copies it tells one row each, 500 ms in, and the first tap after
// that leads on to the next copy and at last to the first room; in the card scene it shows the
// rule of the game for 3 s. At its start it hides whatever the previous copy left in the box.
#include "engine/script.h"

namespace story {

class ActorEvents_1014 : public eng::Script {
  public:
    ActorEvents_1014() {
        attr("testoL", testoL, eng::AttrKind::List);
        attr("testo", testo, eng::AttrKind::Text);
        attr("riga", riga, eng::AttrKind::Number, 0);
        attr("step", step, eng::AttrKind::Number, 0);
        attr("abi", abi, eng::AttrKind::Bool, false);
        attr("FONT", FONT, eng::AttrKind::Font);
        attr("finABI", finABI, eng::AttrKind::Bool, false);
        event("write", [this] { write(); });
        event("write2", [this] { write2(); });
    }
    void init() override;

    eng::Value testoL;  // rows of the story file as last read
    eng::Value testo;   // the row shown, in code-point form
    eng::Value riga;    // the row to show; also counts the taps
    eng::Value step;    // set to 0 and never read
    eng::Value abi;     // taps are accepted
    eng::Value FONT;    // the font of the row
    eng::Value finABI;  // never changed

  private:
    void start();
    void write();
    void write2();
    void tap();
};

}  // namespace story
