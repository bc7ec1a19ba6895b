#pragma once
// ActorEvents_963: the six face-down cards of the card scene (`carteSCENE`), where the father
// draws against the boy and the boy always loses. The father's press on any card turns it to
// the seven of blood; the boy's card, the first other card in the scene's order, turns four
// seconds later to the three of skulls; each turn comes with the boy's line. The draw runs on
// `objMap` `cartegame` (3, 2, 1, 0, -1); a tap anywhere after the boy's last line writes -2
// into `tollard` and returns to the music room, where the ending begins.
#include "engine/script.h"

namespace puzzles {

class ActorEvents_963 : public eng::Script {
  public:
    ActorEvents_963() {
        attr("me", me, eng::AttrKind::Actor);          // this card
        attr("riga", riga, eng::AttrKind::Number, 0);  // the row `write2` shows
        attr("testoL", testoL, eng::AttrKind::List);   // the rows as read
        attr("testo", testo, eng::AttrKind::Text);     // the row shown
        attr("FONT", FONT, eng::AttrKind::Font);       // the font chosen
        event("carta", [this] { boysTurn(); });
        event("write2", [this] { write2(); });
    }
    void init() override;

    eng::Value me, riga, testoL, testo, FONT;

    static constexpr int kCard = 963;

  private:
    void press();
    void boysTurn();
    void write2();
    void tap();
};

}  // namespace puzzles
