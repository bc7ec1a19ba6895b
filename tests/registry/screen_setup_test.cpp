// Screen set-up: the game's own configuration keeps the stage at scale 1 from the top left on
// any screen; the scaling path, which it never takes, picks an image scale and applies a mode.
#include "registry/screen_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "registry/my_assets.h"
#include "support/files.h"

namespace {

using registry::ImageScale;
using registry::Screen;
using registry::ScreenConfig;
using registry::ScreenSetup;

// Copies the constants the game itself uses, so the tests follow them; a test that needs other
// settings changes its own copy.
ScreenConfig gameConfig() {
    ScreenConfig c;
    c.landscape = registry::MyAssets::landscape;
    c.scaleMode = registry::MyAssets::scaleMode;
    c.stageWidth = registry::MyAssets::stageWidth;
    c.stageHeight = registry::MyAssets::stageHeight;
    c.gameScale = registry::MyAssets::gameScale;
    c.maxScale = registry::MyAssets::maxScale;
    c.fullScreen = registry::MyAssets::startInFullScreen;
    c.imageBase = registry::MyAssets::gameImageBase;
    return c;
}

// All five are enabled here, unlike in the project settings, so that the choice of a larger
// picture folder can be reached.
const std::vector<ImageScale> kAllScales = {
    {"1x", 1, true}, {"1.5x", 1.5, true}, {"2x", 2, true}, {"3x", 3, true}, {"4x", 4, true}};

TEST(ScreenSetup, TheGamesConfigurationNeverScales) {
    // The screens range from smaller than the stage to far larger, with one in portrait and
    // differing third values; none may change the result.
    const Screen screens[] = {
        {800, 480, 96}, {1920, 1080, 160}, {480, 800, 320}, {320, 240, 72}, {3840, 2160, 96}};
    for (const Screen& s : screens) {
        ScreenSetup r = registry::setUpScreen(gameConfig(), s, kAllScales);
        EXPECT_FALSE(r.scalingPath) << s.width << "x" << s.height;
        EXPECT_EQ(r.scaleFactor, 1);
        EXPECT_EQ(r.imageFolder, "1x");
        EXPECT_EQ(r.scaleX, 1);
        EXPECT_EQ(r.scaleY, 1);
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
        EXPECT_EQ(r.stageWidth, 800);
        EXPECT_EQ(r.stageHeight, 480);
    }
}

TEST(ScreenSetup, TheScalingPathAppliesEachMode) {
    struct Case {
        int mode;
        Screen screen;
        std::string folder;
        double scaleX, scaleY, x, y;
        int stageW, stageH;
    };
    // On 1920 x 1080 the width allows 1920 / 800 = 2.4 and the height 1080 / 480 = 2.25. Mode 0
    // takes the smaller, rounds down to 2 and centres: (1920 - 1600) / 2 = 160. Mode 4 takes the
    // larger, so the height overflows: (1080 - 1152) / 2 = -36. Mode 5 divides the width by 2.25,
    // giving 853 whole pixels. The folder is the largest scale that does not exceed the fit, so
    // 2.25 gives 2x.
    const Case cases[] = {
        {0, {1920, 1080, 96}, "2x", 2, 2, 160, 60, 800, 480},      // whole number, centred
        {0, {1080, 1920, 96}, "2x", 2, 2, 160, 60, 800, 480},      // a portrait screen is turned
        {0, {640, 400, 96}, "1x", 1, 1, -80, -40, 800, 480},       // never below 1
        {1, {1920, 1080, 96}, "2x", 2, 2, 0, 0, 960, 540},         // full screen: the stage grows
        {2, {1920, 1080, 96}, "2x", 2.4, 2.25, 0, 0, 800, 480},    // stretch
        {3, {1920, 1080, 96}, "2x", 2.25, 2.25, 60, 0, 800, 480},  // letterbox
        {4, {1920, 1080, 96}, "2x", 2.4, 2.4, 0, -36, 800, 480},   // fill, cropped
        {5, {1920, 1080, 96}, "2x", 2.25, 2.25, 0, 0, 853, 480},   // fit, the stage grows
        {3, {3200, 1920, 96}, "4x", 4, 4, 0, 0, 800, 480},         // the largest scale that fits
    };
    for (const Case& c : cases) {
        ScreenConfig config = gameConfig();
        // The game's own values would keep out of the scaling path, so full screen is turned on
        // and the limit raised to 4, the largest scale in the list.
        config.fullScreen = true;
        config.maxScale = 4;
        config.scaleMode = c.mode;
        ScreenSetup r = registry::setUpScreen(config, c.screen, kAllScales);
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " on " + std::to_string(c.screen.width) +
                     "x" + std::to_string(c.screen.height));
        EXPECT_TRUE(r.scalingPath);
        EXPECT_EQ(r.imageFolder, c.folder);
        // These come from divisions such as 1080 / 480, so they are compared within rounding
        // error.
        EXPECT_DOUBLE_EQ(r.scaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(r.scaleY, c.scaleY);
        EXPECT_DOUBLE_EQ(r.x, c.x);
        EXPECT_DOUBLE_EQ(r.y, c.y);
        EXPECT_EQ(r.stageWidth, c.stageW);
        EXPECT_EQ(r.stageHeight, c.stageH);
    }
}

TEST(ScreenSetup, AGameScaleAboveTheMaximumTakesThePathButStaysWithinIt) {
    ScreenConfig config = gameConfig();
    config.gameScale = 2;  // above maxScale 1
    ScreenSetup r = registry::setUpScreen(config, {1920, 1080, 96}, kAllScales);
    EXPECT_TRUE(r.scalingPath);
    // The limit of 1 holds for the choice of pictures, not for the size they are drawn at, which
    // is doubled.
    EXPECT_EQ(r.imageFolder, "1x");
    EXPECT_EQ(r.scaleFactor, 1);
    EXPECT_EQ(r.scaleX, 2);  // whole-number scaling of the 1x pictures

    // Disabled scales are never picked.
    std::vector<ImageScale> onlyOneX = {{"1x", 1, true}, {"2x", 2, false}};
    // With the limit at 4 the 2x folder would fit this screen, so only its disabled flag keeps the
    // choice at 1x.
    config.fullScreen = true;
    config.maxScale = 4;
    ScreenSetup one = registry::setUpScreen(config, {1920, 1080, 96}, onlyOneX);
    EXPECT_TRUE(one.scalingPath);
    EXPECT_EQ(one.imageFolder, "1x");
}

TEST(ScreenSetup, ReadsTheWebImageScalesFromTheProjectSettings) {
    const std::string xml = testing_support::readFile(std::filesystem::path(SWINGMERE_SOURCE_ROOT) /
                                                      "assets/data/game.xml");
    ASSERT_FALSE(xml.empty());
    std::vector<ImageScale> scales = registry::readImageScales(xml);
    ASSERT_EQ(scales.size(), 5u);
    const char* names[] = {"1x", "1.5x", "2x", "3x", "4x"};
    const double factors[] = {1, 1.5, 2, 3, 4};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(scales[i].name, names[i]);
        EXPECT_EQ(scales[i].factor, factors[i]);
        EXPECT_EQ(scales[i].enabled, i == 0) << names[i];  // pictures exist only in 1x
    }
    EXPECT_TRUE(registry::readImageScales("").empty());
    EXPECT_TRUE(
        registry::readImageScales("<game><scale name=\"2x\" factor=\"2\" web=\"true\"/></game>")
            .empty());
}

}  // namespace
