#pragma once
// Scene sheet of `splash` (48), the first scene of every run: 100 ms in it fits the stage to the
// screen, takes LENGUAGE from the device, sets the episode id and the label font's spacing.
#include <string>

#include "engine/script.h"

namespace frontend {

// The language code the game uses for a device language: its first two characters upper-cased
// when they are one of the eight known codes, otherwise "EN".
std::string languageFromDevice(const std::string& deviceLanguage);

class SceneEvents_48 : public eng::Script {
  public:
    SceneEvents_48() { attr("devlang", devlang, eng::AttrKind::Text); }
    void init() override;

    eng::Value devlang;  // the device's two-letter code

  private:
    void setUp();
};

}  // namespace frontend
