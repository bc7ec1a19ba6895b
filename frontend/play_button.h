#pragma once
// The menu's Play button `tollardSTbutton` (actor type 966): its label is read at creation,
// before the save slot is loaded 50 ms later (at once by a press that comes first); a press
// continues the saved game in the room last entered, or starts a new game and enters the title
// card.
#include "engine/script.h"

namespace frontend {

class ActorEvents_966 : public eng::Script {
  public:
    ActorEvents_966() {
        attr("t", t, eng::AttrKind::Text);
        attr("testoL", testoL, eng::AttrKind::List);
        attr("concounter", concounter, eng::AttrKind::Number);
    }
    void init() override;

    eng::Value t;           // the label
    eng::Value testoL;      // rows of the object-name file read at creation
    eng::Value concounter;  // live confirmation panels at the last press

  private:
    void load();
    void press();
    void draw(eng::Graphics& g);

    bool loaded_ = false;  // the save slot has been loaded for this menu visit
};

// True when objMap says a game exists and LOCtollard, read as a number, is not 0.
bool continuesSavedGame(eng::Engine& engine);

}  // namespace frontend
