#pragma once
// The menu's language button `buttonL` (actor type 437): it shows the flag of the language in
// force 20 ms after it is created (Play and Reset show the loaded language on it again); a press
// leads to the language scene unless a confirmation panel is alive, and the pointer over it
// brightens it, panel or not.
#include "engine/scene.h"
#include "engine/script.h"

namespace frontend {

constexpr int kLanguageButtonType = 437;

class ActorEvents_437 : public eng::Script {
  public:
    void init() override;
};

// Sets every live language button of the scene to the flag named by LENGUAGE.
void showLanguageOnButtons(eng::Scene& scene);

}  // namespace frontend
