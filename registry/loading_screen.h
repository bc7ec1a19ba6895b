#pragma once
// The engine's loading screen, drawn while no scene exists: the stage filled with its own
// picture and a 63 x 15 progress bar with a 1-pixel border near the bottom edge. A press on it
// opens the maker's page.
#include <string>

#include "platform/display_list.h"
#include "platform/image.h"

namespace eng {
class Engine;
}

namespace registry {

class LoadingScreen {
  public:
    static constexpr int kBarX = 368, kBarY = 440, kBarWidth = 63, kBarHeight = 15;
    static constexpr plat::Color kBorder{200, 200, 210, 255}, kTrack{16, 16, 24, 255},
        kDone{235, 235, 240, 255};

    LoadingScreen();
    // The screen at `percent` (clamped to 0..100).
    void draw(plat::DisplayList& list, int percent) const;
    const plat::ImagePtr& picture() const { return picture_; }

  private:
    plat::ImagePtr picture_;
    plat::ImagePtr border_, track_, done_;  // the bar's colours
};

// Hands the engine its loading screen, showing the last reported progress, and opens
// `makerUrl` when the stage is clicked while it shows.
void installLoadingScreen(eng::Engine& engine, const std::string& makerUrl);

}  // namespace registry
