#pragma once
// ActorEvents_444, `siteLabelButton`: a link button (placed by no scene of the game) that writes
// the maker's site address under its top edge when row 48 of the language's `<LANG>testi.txt`
// holds a text. The game ships no such file, so it draws nothing. A press clicks unless a
// confirmation panel is alive; the page itself would come from a link table naming the type.
#include "engine/script.h"

namespace frontend {

class ActorEvents_444 : public eng::Script {
  public:
    ActorEvents_444() {
        attr("testoL", testoL, eng::AttrKind::List, eng::Value::newList());
        attr("t", t, eng::AttrKind::Text, "");
        attr("concounter", concounter, eng::AttrKind::Number, 0);
    }
    void init() override;

    eng::Value testoL;      // rows of the texts file
    eng::Value t;           // row 48; the label shows only while this is a non-empty text
    eng::Value concounter;  // live confirmation panels at the latest press

  private:
    void readLabelRow();
    void draw(eng::Graphics& g);
};

}  // namespace frontend
