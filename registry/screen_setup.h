#pragma once
// Screen set-up at start-up: which image folder and scale factor the engine uses and how the
// stage lies on the screen. The scaling path (full screen, or a game scale above the maximum)
// picks an image scale for the screen, turns the stage to the screen and applies a scale mode;
// the game's own configuration never takes it, and keeps the stage at scale 1 from the top left.
#include <string>
#include <string_view>
#include <vector>

namespace registry {

// An image folder of the project ("1x", "1.5x", ...) and whether the web build may use it.
struct ImageScale {
    std::string name;
    double factor = 1;
    bool enabled = false;
};

// The web build's image scales from the project settings file, in file order; empty when the
// text holds none.
std::vector<ImageScale> readImageScales(std::string_view gameXml);

struct Screen {
    int width = 800, height = 480;
    double dpi = 96;
};

struct ScreenConfig {
    bool landscape = true;
    int scaleMode =
        0;  // 0 whole-number, 1 full screen, 2 stretch, 3 letterbox, 4 fill, 5 fit full screen
    int stageWidth = 800, stageHeight = 480;
    double gameScale = 1, maxScale = 1;
    bool fullScreen = false;
    std::string imageBase = "1x";
};

struct ScreenSetup {
    bool scalingPath = false;
    double scaleFactor = 1;                   // the engine's scale factor
    std::string imageFolder;                  // the scale segment of every graphics path
    int stageWidth = 800, stageHeight = 480;  // the clip rectangle from 0, 0
    double scaleX = 1, scaleY = 1;            // screen pixels per stage unit
    double x = 0, y = 0;                      // the stage's top-left on the screen
};

ScreenSetup setUpScreen(const ScreenConfig& config, const Screen& screen,
                        const std::vector<ImageScale>& scales);

// The start-up's trace of the stage facts (sizes, dpi, maximum scale, folder, scale factors).
std::string stageFacts(const ScreenConfig& config, const Screen& screen, const ScreenSetup& setup);

}  // namespace registry
