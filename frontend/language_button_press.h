#pragma once
// The language button's press and hover (actor type 437 `buttonL`), on top of its look at menu
// start (ActorEvents_437): a press leads to the language scene unless a confirmation panel is
// alive; the pointer over it brightens it, panel or not.
#include "frontend/language_button.h"

namespace frontend {

class LanguageButtonSheet : public ActorEvents_437 {
  public:
    void init() override;
};

}  // namespace frontend
