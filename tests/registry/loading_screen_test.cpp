// The loading screen: drawn while no scene exists, its own picture under a 63 x 15 bar with a
// 1-pixel border near the bottom, and a press on it opening the maker's page.
#include "registry/loading_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "platform/frame_clock.h"
#include "platform/headless/headless_platform.h"
#include "registry/my_assets.h"
#include "tests/support/game_fixture.h"

namespace {

using registry::LoadingScreen;

// The bar's parts, drawn over the picture: each a rectangle filled with one colour (a picture of
// one pixel stretched to it).
struct BarPart {
    double x, y, w, h;
    plat::Color color;
};

std::vector<BarPart> barParts(const plat::DisplayList& list) {
    std::vector<BarPart> out;
    for (size_t i = 1; i < list.items.size(); ++i) {
        auto* part = std::get_if<plat::ImageItem>(&list.items[i].what);
        EXPECT_NE(part, nullptr) << "the bar is drawn with pictures alone";
        if (!part || !part->image) continue;
        EXPECT_EQ(part->image->width * part->image->height, 1);
        EXPECT_EQ(part->srcW * part->srcH, 1);
        const auto& px = part->image->pixels();
        out.push_back({part->x, part->y, part->w, part->h, {px[0], px[1], px[2], px[3]}});
    }
    return out;
}

class LoadingScreenShown : public ::testing::Test {
  protected:
    void SetUp() override { registry::installLoadingScreen(engine, "https://example.com/maker"); }
    void frame() {
        platform.setTime(plat::frameTimeMicros(engine.frameIndex() + 1));
        engine.frame();
    }
    testing_support::TempDir assets, data;
    plat::RecordingPlatform platform{assets.path(), data.path()};
    eng::Engine engine{platform};
};

TEST_F(LoadingScreenShown, FillsTheStageWithItsOwnPicture) {
    frame();
    const auto& items = engine.displayList().items;
    ASSERT_FALSE(items.empty());
    auto* pic = std::get_if<plat::ImageItem>(&items.front().what);
    ASSERT_NE(pic, nullptr) << "the picture comes first, under the bar";
    ASSERT_NE(pic->image, nullptr);
    // The whole picture, a quarter of the stage's size, stretched over the whole stage.
    EXPECT_EQ(pic->image->width, 200);
    EXPECT_EQ(pic->image->height, 120);
    EXPECT_EQ(pic->x, 0);
    EXPECT_EQ(pic->y, 0);
    EXPECT_EQ(pic->w, 800);
    EXPECT_EQ(pic->h, 480);
    EXPECT_EQ(pic->srcX, 0);
    EXPECT_EQ(pic->srcY, 0);
    EXPECT_EQ(pic->srcW, 200);
    EXPECT_EQ(pic->srcH, 120);
    // Opaque everywhere, so nothing of an earlier frame shows through.
    for (size_t i = 3; i < pic->image->rgba.size(); i += 4)
        ASSERT_EQ(pic->image->rgba[i], 255) << i / 4;
}

TEST_F(LoadingScreenShown, ShowsTheLastReportedPercentageInABorderedBar) {
    struct Case {
        int percent;
        double filled;  // of the 61 pixels inside the border
    };
    for (Case c : {Case{0, 0}, Case{15, 9}, Case{41, 25}, Case{99, 60}, Case{100, 61}}) {
        engine.reportProgress(c.percent);
        frame();
        std::vector<BarPart> s = barParts(engine.displayList());
        SCOPED_TRACE(c.percent);
        ASSERT_GE(s.size(), 2u);
        // Border: the 63 x 15 box near the bottom edge; inside it, a 1-pixel inset track.
        EXPECT_EQ(s[0].x, LoadingScreen::kBarX);
        EXPECT_EQ(s[0].y, LoadingScreen::kBarY);
        EXPECT_EQ(s[0].w, 63);
        EXPECT_EQ(s[0].h, 15);
        EXPECT_EQ(s[1].x, s[0].x + 1);
        EXPECT_EQ(s[1].y, s[0].y + 1);
        EXPECT_EQ(s[1].w, 61);
        EXPECT_EQ(s[1].h, 13);
        EXPECT_NE(s[0].color, s[1].color);
        if (c.filled == 0) {
            EXPECT_EQ(s.size(), 2u);
        } else {
            ASSERT_EQ(s.size(), 3u);
            EXPECT_EQ(s[2].x, s[1].x);
            EXPECT_EQ(s[2].y, s[1].y);
            EXPECT_EQ(s[2].w, c.filled);
            EXPECT_EQ(s[2].h, 13);
            EXPECT_NE(s[2].color, s[1].color) << "the filled part stands out of the track";
        }
    }
    EXPECT_GT(LoadingScreen::kBarY + 15, 480 - 60);
    EXPECT_LE(LoadingScreen::kBarY + 15, 480);
}

TEST_F(LoadingScreenShown, APressOpensTheMakersPageOnlyWhileItShows) {
    platform.queue({plat::InputKind::PointerDown, 400, 300, 0});
    platform.queue({plat::InputKind::PointerUp, 400, 300, 0});
    frame();
    ASSERT_EQ(platform.urls.size(), 1u);
    EXPECT_EQ(platform.urls[0].url, "https://example.com/maker");
    EXPECT_TRUE(platform.urls[0].opened);

    // Once a scene runs, the loading screen is gone and so is its link.
    engine.addScene(48, "splash");
    engine.switcher().setSceneData(48, "{}");
    ASSERT_TRUE(engine.switcher().enterScene(48));
    platform.queue({plat::InputKind::PointerDown, 400, 300, 0});
    platform.queue({plat::InputKind::PointerUp, 400, 300, 0});
    frame();
    EXPECT_EQ(platform.urls.size(), 1u);
}

// A clock that moves on by a fixed step each time it is read, as a real one does while the
// files load; each present notes the time it was made at.
class TickingPlatform : public plat::RecordingPlatform {
  public:
    TickingPlatform(const std::string& root, const std::string& data, std::int64_t step)
        : RecordingPlatform(root, data), step_(step) {}
    std::int64_t nowMicros() override {
        now_ += step_;
        return now_;
    }
    void present(const plat::DisplayList& list) override {
        RecordingPlatform::present(list);
        shownAt.push_back(now_);
    }
    std::vector<std::int64_t> shownAt;

  private:
    std::int64_t step_;
    std::int64_t now_ = 0;
};

TEST(LoadingScreen, TheStartUpShowsTheBarOnceEvery50MsHavePassedAndItsLastValueAndAnswersAPress) {
    struct Case {
        std::int64_t stepMicros;  // how far the clock moves at each reading
        size_t frames;            // 0: between the two extremes
        int firstShown;           // the percent first shown; 0: once 50 ms have passed
    };
    const size_t everyValue = 41 - 15 + 1 + 99 - 90 + 1;
    // A start quicker than 50 ms shows the bar once, at its last value.
    for (Case c : {Case{0, 1, 99}, Case{200'000, everyValue, 15}, Case{4'000, 0, 0}}) {
        SCOPED_TRACE(c.stepMicros);
        testing_support::TempDir data;
        TickingPlatform platform(SWINGMERE_ASSET_ROOT, data.path(), c.stepMicros);
        platform.keepFrames = true;
        // A click made while the game loads.
        platform.queue({plat::InputKind::PointerDown, 400, 300, 0});
        platform.queue({plat::InputKind::PointerUp, 400, 300, 0});
        registry::Settings settings;
        settings.makerUrl = "https://example.com/maker";
        auto engine = registry::startGame(platform, settings);

        if (c.frames) {
            EXPECT_EQ(platform.frames.size(), c.frames);
        } else {
            EXPECT_GT(platform.frames.size(), 2u);
            EXPECT_LT(platform.frames.size(), everyValue);
        }
        // Every frame the loading screen, the bar never going back, from 15 to the last 99.
        std::vector<double> filled;
        for (const auto& f : platform.frames) {
            std::vector<BarPart> s = barParts(f);
            ASSERT_EQ(s.size(), 3u);
            EXPECT_EQ(f.items.front().drawer.script, "loadingScreen");
            filled.push_back(s[2].w);
        }
        ASSERT_FALSE(filled.empty());
        if (c.firstShown)
            EXPECT_EQ(filled.front(), 61 * c.firstShown / 100);
        else
            EXPECT_GT(filled.front(), 61 * 15 / 100) << "shown before 50 ms had passed";
        EXPECT_EQ(filled.back(), 61 * 99 / 100);
        EXPECT_TRUE(std::is_sorted(filled.begin(), filled.end()));
        // 50 ms apart at least, but for the last value.
        for (size_t i = 1; i + 1 < platform.shownAt.size(); ++i)
            EXPECT_GE(platform.shownAt[i] - platform.shownAt[i - 1], 50'000) << i;
        ASSERT_EQ(platform.urls.size(), 1u);
        EXPECT_EQ(platform.urls[0].url, "https://example.com/maker");
        EXPECT_TRUE(platform.urls[0].opened);
        EXPECT_EQ(engine->switcher().scene()->id(), 48);
    }
}

TEST(LoadingScreen, TheStartUpHandsItToTheEngine) {
    testing_support::TempDir assets, data;
    plat::RecordingPlatform platform(assets.path(), data.path());
    auto engine = registry::startGame(platform);
    ASSERT_TRUE(engine->loadingScreen);
    plat::DisplayList list;
    engine->loadingScreen(list);
    std::vector<BarPart> s = barParts(list);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[2].w, 60);  // the last report, 99
}

}  // namespace
