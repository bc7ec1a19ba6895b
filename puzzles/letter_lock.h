#pragma once
// The boy's desk and its letter lock. scrivaTollardB, on the desk (682 `scivania`, key
// `scivaniaG`), leads from the lock into the close-up jokeRoom while the drawer is locked, shows
// the drawer opening on the first entry after the solve, and gives the ornament `med2` from the
// open drawer. SceneEvents_104, the sheet of jokeRoom, is the lock: four letter wheels pressed
// through the scene's regions 0 to 3; "JOKE" opens it.
#include "engine/script.h"

namespace puzzles {

class ScrivaTollardB : public eng::Script {
  public:
    void init() override;

  private:
    void press();
};

class SceneEvents_104 : public eng::Script {
  public:
    SceneEvents_104() {
        attr("letters", letters, eng::AttrKind::List);  // the wheels' letters
        attr("b1", b1, eng::AttrKind::Number);          // index shown by wheel 1 ... 4
        attr("b2", b2, eng::AttrKind::Number);
        attr("b3", b3, eng::AttrKind::Number);
        attr("b4", b4, eng::AttrKind::Number);
        attr("code", code, eng::AttrKind::Text);      // the four shown letters after the last press
        attr("abi", abi, eng::AttrKind::Bool, true);  // the wheels accept presses
        event("check", [this] { check(); });
    }
    void init() override;

    eng::Value letters, b1, b2, b3, b4, code, abi;

  private:
    eng::Value& wheel(int i);
    std::string letterOf(int i);
    void check();
};

}  // namespace puzzles
