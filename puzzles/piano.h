#pragma once
// ombraTastoB: one of the eight keys of the piano close-up (`Piano`, actor type 1022). A press
// with nothing selected appends the key's digit to the code that every key shares, keeps its
// last five digits and plays the key's note, one of three drawn at creation. The tune "36358"
// (keys 2, 4, 2, 6, 7) solves the piano: `pianoforte` 1, the clue `seqPiano` used up, and back
// to the music room. Outside `Piano` the keys serve a sibling episode's four-note lock.
#include "core/item_use.h"

namespace puzzles {

class OmbraTastoB : public core::ItemTarget {
  public:
    OmbraTastoB() {
        attr("code", code, eng::AttrKind::Text);      // the digits played, the same on every key
        attr("input", input, eng::AttrKind::Text);    // this key's digit (scene data)
        attr("abi", abi, eng::AttrKind::Bool, true);  // false on the key that completed the tune
        attr("ran", ran, eng::AttrKind::Number, 0);   // the key's note, 1 to 3
        event("check", [this] { check(); });
    }
    void init() override;

    eng::Value code, input, abi, ran;

    static constexpr int kKey = 1022;

  private:
    void press();
    void check();
};

}  // namespace puzzles
