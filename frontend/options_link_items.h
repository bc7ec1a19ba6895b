#pragma once
// The two link items of the options drop-down: 448 `WalkT` (the walkthrough video, also a link
// button of the menu) and 446 `inGameQV` (the maker's site). Their sheets only click. The page
// itself is opened at the release by the link table the menu installs for the whole run, which
// finds the item by its type name, so both type names must stay exactly as they are.
#include "frontend/link_button.h"

namespace frontend {

// Parked off the stage until the drop-down opens; a press plays the click and nothing else.
class ClickOnlyItem : public LinkButtonClick {
  public:
    void init() override;
};

class ActorEvents_448 : public ClickOnlyItem {};  // WalkT
class ActorEvents_446 : public ClickOnlyItem {};  // inGameQV

}  // namespace frontend
