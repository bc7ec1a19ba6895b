#pragma once
// girelloTastoB: an arrow button of the turning discs. Every press clicks; it starts a quarter
// turn of its disc `_G`, in its own direction, when that disc accepts one. It does not look at
// the selection.
#include "engine/script.h"

namespace library {

class GirelloTastoB : public eng::Script {
  public:
    GirelloTastoB() {
        attr("G", G, eng::AttrKind::Actor);          // the disc it turns
        attr("dx", dx, eng::AttrKind::Bool, false);  // clockwise, shown as "Animation 1"
    }
    void init() override;

    eng::Value G, dx;
};

}  // namespace library
