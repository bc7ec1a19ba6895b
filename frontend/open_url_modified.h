#pragma once
// `OpenURLModified`, the link behaviour of the splash, the menu, the credits and `jokeRoom`: at
// the first start of its scene in the run it installs the scene's link table (type names in
// "Button Actor Type List", setting names of the addresses in "URL List"), which then serves
// every later scene, the rooms' options drop-down included. Its clicks open nothing while a
// confirmation panel is alive. The panel count of each click is kept with the installed table,
// which outlives this behaviour; `concounter` here keeps its start value.
#include "engine/script.h"

namespace frontend {

class OpenURLModified : public eng::Script {
  public:
    OpenURLModified() {
        attr("Button Actor Type List", buttonTypes, eng::AttrKind::List, eng::Value::newList());
        attr("URL List", urls, eng::AttrKind::List, eng::Value::newList());
        attr("concounter", concounter, eng::AttrKind::Number, 0);
    }
    void init() override;

    eng::Value buttonTypes, urls, concounter;
};

}  // namespace frontend
