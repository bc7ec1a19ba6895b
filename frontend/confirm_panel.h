#pragma once
// `confirmB`, the behaviour of the Reset confirmation panel (actor type 509): the question and
// a two-line warning, a cancel area on the left and a confirm area on the right. Bounds are
// strict: a press exactly on one is outside.
#include "engine/script.h"

namespace frontend {

// The press areas relative to the panel's top-left corner, exclusive on every side.
struct PanelArea {
    double x0, x1, y0, y1;
    bool contains(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};
constexpr PanelArea kCancelArea{47, 137, 170, 260};
constexpr PanelArea kConfirmArea{215, 306, 170, 260};

class ConfirmB : public eng::Script {
  public:
    ConfirmB() {
        attr("t", t, eng::AttrKind::Text);
        attr("t2", t2, eng::AttrKind::Text);
        attr("t3", t3, eng::AttrKind::Text);
    }
    void init() override;

    eng::Value t, t2, t3;  // question, warning lines

  private:
    void press();
    void confirm();
    void draw(eng::Graphics& g);
};

}  // namespace frontend
