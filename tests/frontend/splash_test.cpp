// The splash: the device language, the stage's scale mode, the episode id and the label font's
// spacing at 100 ms; the logo's fade and jingle; the menu after 4 s.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/splash_sheet.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

// Plays the start-up scene on the fixture's clock and checks what it has set, faded and played at
// given moments. The language cases form a table of device codes, each played after a fresh
// launch, while the other tests use the plain fixture under a second name. A timing check mostly
// comes in two steps: just before the moment, when nothing may have happened yet, then on it.
struct DeviceCase {
    const char* device;
    const char* lenguage;
};

class SplashLanguage : public FrontendFixture, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(SplashLanguage, TakesTheKnownCodeOrEnglish) {
    language = GetParam().device;
    // The device language is set before the relaunch, so the new start runs with this case's code.
    relaunch();
    advanceMs(90);
    EXPECT_TRUE(attr("LENGUAGE").isNull()) << "set before 100 ms";
    advanceMs(10);
    EXPECT_EQ(attr("LENGUAGE").text(), GetParam().lenguage);
    // `_devlang` keeps the first two characters in the device's own case: "pt-BR" gives "pt" while
    // LENGUAGE reads "PT". `substr` stops at the end of a shorter code, so "e" stays "e".
    EXPECT_EQ(scene()->getAttribute("SceneEvents_48", "_devlang").text(),
              std::string(GetParam().device).substr(0, 2));
    EXPECT_EQ(frontend::languageFromDevice(GetParam().device), GetParam().lenguage);
}

INSTANTIATE_TEST_SUITE_P(Devices, SplashLanguage,
                         ::testing::Values(DeviceCase{"it", "IT"}, DeviceCase{"pt-BR", "PT"},
                                           DeviceCase{"pt-br", "PT"}, DeviceCase{"ja", "EN"},
                                           DeviceCase{"", "EN"}, DeviceCase{"e", "EN"},
                                           DeviceCase{"zh-cn", "EN"}, DeviceCase{"de", "DE"},
                                           DeviceCase{"ko", "KO"}, DeviceCase{"ru-RU", "RU"},
                                           DeviceCase{"en-US", "EN"}, DeviceCase{"fr", "FR"},
                                           DeviceCase{"es", "ES"}));

using Splash = FrontendFixture;

TEST_F(Splash, SetsScaleModeEpisodeAndSpacingAt100Ms) {
    ASSERT_EQ(sceneId(), 48);
    const size_t startUp = platform().scaleModes.size();  // the start-up's own write
    advanceMs(90);
    EXPECT_EQ(platform().scaleModes.size(), startUp);
    EXPECT_TRUE(attr("quenmar").isNull());
    EXPECT_EQ(engine().fonts().letterSpacing(632), 0);
    advanceMs(10);
    ASSERT_EQ(platform().scaleModes.size(), startUp + 1);
    EXPECT_EQ(platform().scaleModes.back(), plat::ScaleMode::ShowAllTop);
    EXPECT_EQ(attr("quenmar").text(), "tollard");
    EXPECT_EQ(engine().fonts().letterSpacing(632), -2);
    EXPECT_EQ(engine().fonts().letterSpacing(629), 0) << "only the label font";
}

TEST_F(Splash, LogoFadesInWithItsJingleCentredOnTheScene) {
    eng::Actor* logo = actor("QVsplash");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->x(), 400 - logo->width() / 2);
    EXPECT_EQ(logo->y(), 179);
    EXPECT_EQ(logo->opacity(), 0);
    advanceMs(190);
    EXPECT_EQ(logo->opacity(), 0) << "the fade waits 200 ms";
    // advanceMs takes a span, so subtracting nowMs() aims at a point in time. At 1100 ms the fade
    // is 900 ms into its 1800, hence half opacity.
    advanceMs(200 + 900 - nowMs());
    EXPECT_NEAR(logo->opacity(), 0.5, 0.02) << "linear over 1.8 s";
    advanceMs(2000 - nowMs());
    EXPECT_EQ(logo->opacity(), 1);

    std::vector<std::int64_t> jingles;
    for (const auto& s : platform().sounds)
        if (s.path.find("sound-480") != std::string::npos) jingles.push_back(s.timeMicros);
    // Exactly one jingle may have played by 2 s; the assertion also guards the `jingles[0]` reads
    // below.
    ASSERT_EQ(jingles.size(), 1u);
    EXPECT_GE(jingles[0], 700000);
    EXPECT_LT(jingles[0], 700000 + 15385) << "in the first frame at or after 700 ms";
}

TEST_F(Splash, LeadsToTheMenuAfterFourSecondsWithHalfSecondFades) {
    advanceMs(3980);
    EXPECT_FALSE(engine().switcher().switching());
    advanceMs(4000 - nowMs());
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 10);
    EXPECT_EQ(engine().switcher().state().outSec, 0.5);
    EXPECT_EQ(engine().switcher().state().inSec, 0.5);
    // The switch begins at 4000 ms and fades out for 500, so the scene changes at 4500; 20 ms
    // earlier it must still be the splash.
    advanceMs(4480 - nowMs());
    EXPECT_EQ(sceneId(), 48) << "the splash runs through its fade-out";
    advanceMs(4500 - nowMs());
    EXPECT_EQ(sceneId(), 10);
    EXPECT_EQ(engine().fonts().letterSpacing(632), -2) << "the spacing holds for the run";
}

TEST_F(Splash, LogoInAnotherSceneShowsAtOnceWithoutJingle) {
    addScene(700, "elsewhere", R"({"width": 600, "actors": [{"type": 478, "x": 0, "y": 0}]})");
    goTo(700);
    eng::Actor* logo = actor("QVsplash");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->opacity(), 1);
    // Centred by this scene's own width, 600 / 2 = 300, although the actor was placed at x 0.
    EXPECT_EQ(logo->x(), 300 - logo->width() / 2);
    // Three seconds go past both the splash's 700 ms jingle and the end of its fade at 2000 ms, so
    // a late start of either would show.
    advanceMs(3000);
    EXPECT_EQ(logo->opacity(), 1);
    EXPECT_TRUE(std::none_of(
        platform().sounds.begin(), platform().sounds.end(),
        [](const plat::SoundEvent& s) { return s.path.find("sound-480") != std::string::npos; }));
}

}  // namespace
