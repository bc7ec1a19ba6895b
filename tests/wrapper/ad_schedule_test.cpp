// The interstitial schedule: one tick a second from the host clip's first start, a load every
// 60 s and a show every 150 s (the show winning where both fall), on the stand-in client whose
// loads arrive 2 s after the call. No game module: the schedule does not depend on the game.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/wrapper/host_fixture.h"
#include "wrapper/host_layout.h"

namespace {

constexpr const char* kLoadMarker = "1111111111";
constexpr const char* kShowMarker = "222222222222";

// The marker lines by the whole second at which they were traced.
class ScheduleTest : public HostFixture {
  protected:
    // Runs to `seconds`, noting each marker with the second of its tick.
    void runNoting(double seconds) {
        while (nowSeconds() < seconds) {
            size_t before = platform().traces.size();
            runFrame();
            for (size_t i = before; i < platform().traces.size(); ++i) {
                const std::string& t = platform().traces[i];
                if (t == kLoadMarker || t == kShowMarker) markers[host().timeCount()] = t;
            }
            // Close a shown interstitial a second later, as a player would.
            if (ads().showing() && host().timeCount() % 150 == 1) click(400, 240);
        }
    }
    std::map<int, std::string> markers;
};

TEST_F(ScheduleTest, LoadsEverySixtySecondsAndShowsEveryHundredFiftyTheShowWinning) {
    startHost();
    struct Step {
        double at;  // seconds since the start
        int timeCount;
        int loads;
        int shows;
    } steps[] = {
        {59.9, 59, 0, 0},   {60.0, 60, 1, 0},   {120.0, 120, 2, 0}, {149.9, 149, 2, 0},
        {150.0, 150, 2, 1}, {180.0, 180, 3, 1}, {240.0, 240, 4, 1}, {300.0, 300, 4, 2},
        {360.0, 360, 5, 2}, {420.0, 420, 6, 2}, {450.0, 450, 6, 3}, {480.0, 480, 7, 3},
        {540.0, 540, 8, 3}, {600.0, 600, 8, 4},
    };
    for (const Step& s : steps) {
        runNoting(s.at);
        EXPECT_EQ(host().timeCount(), s.timeCount) << "at " << s.at << " s";
        EXPECT_EQ(ads().loads(), s.loads) << "at " << s.at << " s";
        EXPECT_EQ(ads().shows(), s.shows) << "at " << s.at << " s";
    }
    std::map<int, std::string> expected;
    for (int t : {60, 120, 180, 240, 360, 420, 480, 540}) expected[t] = kLoadMarker;
    for (int t : {150, 300, 450, 600}) expected[t] = kShowMarker;
    EXPECT_EQ(markers, expected);
}

TEST_F(ScheduleTest, AnArrivedInterstitialWaitsUnshownForTheShowSecond) {
    startHost("", "[ads]\ninterstitial_unit = unit-i\n");
    runUntil(61.9);
    EXPECT_FALSE(ads().interstitialReady()) << "a load arrives 2 s after the call";
    runUntil(62.1);
    EXPECT_TRUE(ads().interstitialReady());
    EXPECT_EQ(ads().lastLoadUnit(), "unit-i");
    runUntil(149.9);
    EXPECT_FALSE(ads().showing());
    EXPECT_EQ(itemsBy("interstitial"), 0);
    runUntil(150.0);
    EXPECT_TRUE(ads().showing());
    EXPECT_GT(itemsBy("interstitial"), 0);
}

TEST_F(ScheduleTest, TheShownPlaceholderTakesPressesUntilOneClosesIt) {
    startHost();
    runUntil(150.0);
    ASSERT_TRUE(ads().showing());
    // Over the link clips too: the press closes the placeholder and opens nothing.
    const wrapper::Rect clip = wrapper::LinkClips(wrapper::HostSettings{}).clips()[0].rect;
    press(clip.x + 5, clip.y + 5);
    EXPECT_FALSE(ads().showing());
    EXPECT_TRUE(urlsOpened().empty());
    release(clip.x + 5, clip.y + 5);
    press(clip.x + 5, clip.y + 5);
    EXPECT_EQ(urlsOpened().size(), 1u) << "with the placeholder gone, the clip answers again";
}

TEST_F(ScheduleTest, NothingReadyAtAShowSecondShowsNothingAndMakesNothingUp) {
    // No network: every load fails to arrive.
    startHost("", "[network]\nreachable = false\n");
    runUntil(151);
    EXPECT_EQ(ads().loads(), 2);
    EXPECT_EQ(ads().shows(), 0);
    EXPECT_EQ(tracedCount(kShowMarker), 1);
    runUntil(299);
    EXPECT_EQ(ads().shows(), 0);
    EXPECT_EQ(tracedCount("No internet connection available"), 1);
}

TEST_F(ScheduleTest, WithoutAnAdvertisingClientTheCounterStillRunsToNoEffect) {
    startHost("", "[ads]\nsupported = false\n");
    // The client's start-up runs at construction and again on the first frame.
    EXPECT_EQ(tracedCount("Advertising client is not supported on this platform"), 2);
    runUntil(301);
    EXPECT_EQ(host().timeCount(), 301);
    EXPECT_EQ(tracedCount(kLoadMarker), 4);
    EXPECT_EQ(tracedCount(kShowMarker), 2);
    EXPECT_EQ(ads().inits(), 0);
    EXPECT_EQ(ads().loads(), 0);
    EXPECT_EQ(ads().shows(), 0);
}

TEST_F(ScheduleTest, TheClientStartsTwiceButHandlesEachEventOnce) {
    startHost();
    EXPECT_EQ(ads().inits(), 2);
    EXPECT_EQ(ads().listeners(), 1);
}

TEST_F(ScheduleTest, MissedSecondsTickOneByOne) {
    startHost();
    runFrame();
    platform().setTime(61'500'000);  // a stall of a minute
    host().frame();
    EXPECT_EQ(host().timeCount(), 61);
    EXPECT_EQ(tracedCount(kLoadMarker), 1);
}

TEST_F(ScheduleTest, HomeReloadsNeitherResetTheCounterNorStartASecondTimer) {
    startHost();
    auto clickHome = [&] { click(wrapper::kHomeRect.x + 10, wrapper::kHomeRect.y + 10); };
    for (double t : {10.0, 100.0, 140.0}) {
        runUntil(t);
        clickHome();
    }
    runUntil(150.0);
    EXPECT_EQ(ads().shows(), 1);
    ads().press();
    for (double t : {200.0, 250.0}) {
        runUntil(t);
        clickHome();
    }
    runUntil(299.9);
    EXPECT_EQ(host().timeCount(), 299);
    EXPECT_EQ(ads().shows(), 1);
    runUntil(300.0);
    EXPECT_EQ(host().timeCount(), 300);
    EXPECT_EQ(ads().shows(), 2);
    EXPECT_EQ(tracedCount(kShowMarker), 2);
}

TEST_F(ScheduleTest, AdUnitIdsAreNeverTraced) {
    startHost("", "[ads]\nbanner_unit = banner-77\ninterstitial_unit = inter-88\n");
    runUntil(151);
    ASSERT_EQ(ads().shows(), 1);
    EXPECT_FALSE(tracedWith("banner-77"));
    EXPECT_FALSE(tracedWith("inter-88"));
}

}  // namespace
