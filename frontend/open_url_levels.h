#pragma once
// `OpenURLLEVELS`, the rooms' twin of the link behaviour (no scene of the game attaches it): at
// its scene's start it adds two rows to the table the scene data give, `inGameQV` to the maker's
// main site and `WalkT` to the walkthrough, and installs the table at the scene's first start in
// the run, like `OpenURLModified` but with no confirmation-panel test.
#include "engine/script.h"

namespace frontend {

class OpenURLLEVELS : public eng::Script {
  public:
    OpenURLLEVELS() {
        attr("Button Actor Type List", buttonTypes, eng::AttrKind::List, eng::Value::newList());
        attr("URL List", urls, eng::AttrKind::List, eng::Value::newList());
    }
    void init() override;

    eng::Value buttonTypes, urls;
};

}  // namespace frontend
