#pragma once
// Scene sheet of `menu` (10): the music rule at every start and the localized title, read
// 100 ms in (after Play's load of the save) and drawn every frame over the title picture, under
// the buttons and the front layer.
#include "engine/script.h"

namespace frontend {

class SceneEvents_10 : public eng::Script {
  public:
    SceneEvents_10() {
        attr("t", t, eng::AttrKind::Text);
        attr("testoL", testoL, eng::AttrKind::List);
    }
    void init() override;

    eng::Value t;       // the game's title in the language in force
    eng::Value testoL;  // rows of the object-name file

  private:
    void readTitle();
    void draw(eng::Graphics& g);
};

}  // namespace frontend
