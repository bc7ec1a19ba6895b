#pragma once
// seqB: one of the sixteen tiles (type 527) of a sibling episode's tile order. Tiles must be
// opened 1 to 16; a tile out of turn closes them all. The count of opened tiles is `oldnum`,
// written into every tile. Tile 16 solves objMap "comodino" and uses up "fogliopath".
#include "core/item_use.h"

namespace library {

class SeqB : public core::ItemTarget {
  public:
    SeqB() {
        attr("num", num, eng::AttrKind::Number, 0);        // the tile's place in the order
        attr("oldnum", oldnum, eng::AttrKind::Number, 0);  // the place opened last, 0 for none
    }
    void init() override;

    eng::Value num, oldnum;

  private:
    void press();
};

}  // namespace library
