// The wrapper's start-up and the application's lifecycle: the device kept awake, the stage set
// to exact fit, the probe's one report, deactivation silencing everything, and the game stage's
// clean-up of the shared mixer when a copy of the game goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wrapper/host_fixture.h"
#include "wrapper/game_stage.h"
#include "wrapper/host_settings.h"

namespace {

// Drives a host with the built game module through start-up and focus changes, then judges it by
// what the recording platform collected: traces, idle modes, scale modes and sounds. Those lists
// only grow until a test clears them, so each expectation depends on where the last clear stands.
// The stage and settings tests at the end need no host and call their class or parser directly.
class LifecycleTest : public HostFixture {};

TEST_F(LifecycleTest, StartUpKeepsTheDeviceAwakeSetsExactFitAndReportsTheNetworkOnce) {
    struct Case {
        const char* ini;
        const char* report;
    } cases[] = {
        {"[network]\nprobe_address = https://example.com/\n", "Internet is available"},
        {"[network]\nreachable = false\n", "No internet connection available"},
    };
    for (const Case& c : cases) {
        // The old host goes before the lists are cleared, so nothing its teardown records is
        // counted for the next case.
        host_.reset();
        platform().traces.clear();
        platform().idleModes.clear();
        platform().scaleModes.clear();
        startHost(builtModule(), c.ini);
        EXPECT_EQ(platform().idleModes, std::vector<bool>{true}) << c.ini;
        // The wrapper's exact fit, then the game's own start-up mode.
        EXPECT_EQ(platform().scaleModes,
                  (std::vector<plat::ScaleMode>{plat::ScaleMode::ExactFit,
                                                plat::ScaleMode::NoScaleTopLeft}))
            << c.ini;
        EXPECT_EQ(host().clipFrame(), 3);
        EXPECT_EQ(host().timeCount(), 0) << "the game loads before the timer's first tick";
        EXPECT_TRUE(host().gameRunning()) << "nothing waits for the network";
        runUntil(3);
        EXPECT_EQ(tracedCount(c.report), 1) << c.ini;
        // Flips the case's starting state: the reachable case goes offline and the unreachable one
        // comes online. With the start-up report, the two lines then total 2. The std::string
        // makes this compare text, not pointers.
        monitor().setReachable(std::string(c.report) != "Internet is available");
        runFrame();
        EXPECT_EQ(
            tracedCount("Internet is available") + tracedCount("No internet connection available"),
            2)
            << "one more report for the change: " << c.ini;
    }
}

TEST_F(LifecycleTest, DeactivationStopsEverySoundAndActivationRestartsNone) {
    startHost(builtModule());
    runUntil(1);
    for (int round = 0; round < 3; ++round) {
        // Cleared each round, so the size of 1 checked after activation means the StopAll alone,
        // with no sound started again.
        platform().sounds.clear();
        queue(plat::InputKind::Deactivate);
        runFrame();
        ASSERT_FALSE(platform().sounds.empty());
        EXPECT_EQ(platform().sounds.front().kind, plat::SoundEvent::StopAll);
        EXPECT_FALSE(platform().idleModes.back());
        queue(plat::InputKind::Activate);
        runFrame();
        EXPECT_TRUE(platform().idleModes.back());
        EXPECT_EQ(platform().sounds.size(), 1u) << "round " << round;
    }
    // Not cleared between rounds: one true from start-up, then false and true for each of three
    // rounds, seven entries in all.
    EXPECT_EQ(platform().idleModes,
              (std::vector<bool>{true, false, true, false, true, false, true}));
    EXPECT_TRUE(host().gameRunning());
}

TEST(GameStage, AGoneCopysVolumeAndSoundsDoNotCarryOverToTheNext) {
    testing_support::TempDir dir;
    plat::RecordingPlatform runtime(SWINGMERE_ASSET_ROOT, dir.path());
    wrapper::GameStage stage(runtime);
    stage.playSound("assets/music/x.mp3", true);
    stage.setVolume(0);
    stage.sweep();
    EXPECT_EQ(runtime.volume, 1);
    ASSERT_GE(runtime.sounds.size(), 2u);
    EXPECT_EQ(runtime.sounds[2].kind, plat::SoundEvent::StopAll);

    // A copy that left the volume alone leaves the mixer's volume alone too.
    runtime.setVolume(0.5);
    wrapper::GameStage next(runtime);
    // This stage never set a volume itself. A sweep that always restored full volume would leave 1
    // here instead of 0.5.
    next.sweep();
    EXPECT_EQ(runtime.volume, 0.5);
}

TEST(HostSettings, ReadsItsSectionsAndNamesABadLineWithoutItsValue) {
    std::vector<std::string> problems;
    wrapper::HostSettings s = wrapper::parseHostSettings(
        "# deployment\n"
        "[ads]\n"
        "banner_unit = \"b-1\"\n"
        "interstitial_unit = i-2\n"
        "supported = maybe-secret\n"
        "[push]\n"
        "available = no\n"
        "project_number = 1234\n"
        "[links]\n"
        "video = https://example.com/v\n"
        "colour = secret-value\n",
        [&](const std::string& p) { problems.push_back(p); });
    // Quotes around a value are dropped, and an unquoted value reads the same way.
    EXPECT_EQ(s.bta, "b-1");
    EXPECT_EQ(s.ita, "i-2");
    // A value that is not a yes or no keeps the default, true, and parsing goes on to the later
    // sections.
    EXPECT_TRUE(s.adsSupported);
    EXPECT_FALSE(s.pushAvailable);
    EXPECT_TRUE(s.pushSupported);
    EXPECT_EQ(s.pushProjectNumber, "1234");
    EXPECT_EQ(s.videoPage, "https://example.com/v");
    EXPECT_EQ(s.developerPage1, "https://example.com/developer1");
    EXPECT_TRUE(s.pushAppId.empty());
    EXPECT_TRUE(s.probeAddress.empty());
    // One problem for the unreadable value and one for the unknown key, in file order. Both bad
    // values contain "secret", so the loop below would catch either one leaking into its message.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("ads.supported"), std::string::npos);
    EXPECT_NE(problems[1].find("links.colour"), std::string::npos);
    for (const std::string& p : problems) EXPECT_EQ(p.find("secret"), std::string::npos) << p;
}

}  // namespace
