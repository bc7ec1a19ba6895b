#pragma once
// Scene sheet of 66 `fineCornice`, the closing frame: a dramatic sound and the story's moral in
// centred lines on the frame, read 100 ms in; any tap returns to the menu. The lines and their
// layout follow the episode in `quenmar` (the sibling episodes' closings included).
#include "engine/script.h"

namespace story {

class SceneEvents_66 : public eng::Script {
  public:
    SceneEvents_66() {
        attr("op", op, eng::AttrKind::Number, 0);
        attr("riga", riga, eng::AttrKind::Number, 0);
        attr("riga1", riga1, eng::AttrKind::Number, 0);
        attr("riga2", riga2, eng::AttrKind::Number, 0);
        attr("testoL", testoL, eng::AttrKind::List);
        attr("testo", testo, eng::AttrKind::Text);
        attr("testo1", testo1, eng::AttrKind::Text);
        attr("testo2", testo2, eng::AttrKind::Text);
    }
    void init() override;

    eng::Value op;                     // drawing opacity in percent
    eng::Value riga, riga1, riga2;     // rows of the three lines
    eng::Value testoL;                 // rows of the story file
    eng::Value testo, testo1, testo2;  // the lines, in code-point form

  private:
    void readLines();
    void draw(eng::Graphics& g);
    void tap();
};

}  // namespace story
