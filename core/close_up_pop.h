#pragma once
// ActorEvents_223, the item close-up closeUpPOP: one item or room object shown large over the
// darkened room. While it is open the selection reads "POPUP", which holds the room's presses
// off; a press in its top-right corner closes it once it has been open for 100 ms.
#include <string>

#include "engine/script.h"

namespace core {

// Creates the item close-up in front at (134,38), showing the look `look`.
eng::ActorRef openCloseUp(eng::Scene& scene, const std::string& look);

class ActorEvents_223 : public eng::Script {
  public:
    ActorEvents_223() {
        attr("abi", abi, eng::AttrKind::Bool, false);  // presses may close it
        attr("testoL", testoL, eng::AttrKind::List);   // rows of the text file read for it
        attr("riga", riga, eng::AttrKind::Number, 0);
        attr("testo", testo, eng::AttrKind::Text);
        attr("testo2", testo2, eng::AttrKind::Text);
        attr("testo3", testo3, eng::AttrKind::Text);
        attr("testo4", testo4, eng::AttrKind::Text);
        attr("testo5", testo5, eng::AttrKind::Text);
        attr("testo6", testo6, eng::AttrKind::Text);
        attr("testo7", testo7, eng::AttrKind::Text);
    }
    void init() override;

    eng::Value abi, testoL, riga, testo, testo2, testo3, testo4, testo5, testo6, testo7;

    static constexpr int kType = 223;  // closeUpPOP

    // The close area, strictly beyond x + 473 and above y + 44 of the close-up's position.
    static constexpr double kCloseFromLeft = 473;
    static constexpr double kCloseHeight = 44;

  private:
    void fillLines();
    void press();
    void draw(eng::Graphics& g);
};

}  // namespace core
