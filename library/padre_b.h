#pragma once
// padreB: a father figure of a sibling episode that stops by itself once it has walked in past
// x 31. Whoever sets `go` gives it its speed; its text events do nothing.
#include "engine/script.h"

namespace library {

class PadreB : public eng::Script {
  public:
    PadreB() {
        attr("go", go, eng::AttrKind::Bool, false);  // walking in, to be stopped past x 31
        // Held for other scripts; nothing here reads them.
        attr("B", B, eng::AttrKind::Bool, false);
        attr("testoL", testoL, eng::AttrKind::List);
        attr("testo", testo, eng::AttrKind::Text);
        attr("riga", riga, eng::AttrKind::Number, 0);
        attr("MYfont", MYfont, eng::AttrKind::Font);
        attr("step", step, eng::AttrKind::Number, 0);
        attr("OKOK", OKOK, eng::AttrKind::Bool, true);
        event("write", [] {});
        event("breath", [] {});
    }
    void init() override;

    eng::Value go, B, testoL, testo, riga, MYfont, step, OKOK;
};

}  // namespace library
