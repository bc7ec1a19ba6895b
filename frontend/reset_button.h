#pragma once
// The menu's Reset button `newgame` (actor type 66): hidden at creation, shown 200 ms later
// (after the menu's load) only when a game of this episode exists; a press opens the
// confirmation panel unless one is alive.
#include "engine/script.h"

namespace frontend {

constexpr int kResetButtonType = 66;

class ActorEvents_66 : public eng::Script {
  public:
    ActorEvents_66() {
        attr("t", t, eng::AttrKind::Text);
        attr("ok", ok, eng::AttrKind::Bool);
    }
    void init() override;

    eng::Value t;   // the label
    eng::Value ok;  // the button has been shown; the label draws only then

  private:
    void show();
    void press();
    void draw(eng::Graphics& g);
};

}  // namespace frontend
