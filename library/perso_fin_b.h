#pragma once
// persoFinB: a figure of a sibling episode's ending scene, hidden from its start, showing the
// look its kind `tipo` names; in the ending variant `ends` 0 the "colonell" steps aside and the
// "strunkel" leaves.
#include "engine/script.h"

namespace library {

class PersoFinB : public eng::Script {
  public:
    PersoFinB() {
        attr("tipo", tipo, eng::AttrKind::Text);      // the figure's kind and look
        attr("abi", abi, eng::AttrKind::Bool, true);  // held for other scripts
        attr("code", code, eng::AttrKind::Text);      // held for other scripts
    }
    void init() override;

    eng::Value tipo, abi, code;
};

}  // namespace library
