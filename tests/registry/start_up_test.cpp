// The start-up as a whole: its steps in order in the trace log, the game-portal connection,
// secrets kept out of every log and save, and uncaught errors logged while the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/script.h"
#include "platform/frame_clock.h"
#include "registry/my_assets.h"
#include "registry/portal_client.h"
#include "support/files.h"
#include "tests/support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// Fixture for one whole run of the game. start() builds the engine through the real start-up,
// advanceFrames() then drives it on a set clock, and the platform keeps what the game traced, read
// and loaded for the tests to search. The engine is null until start() has run.
class StartUp : public ::testing::Test {
  protected:
    void start(const registry::Settings& settings = {}) {
        engine = registry::startGame(platform, settings, portal);
        ASSERT_TRUE(engine);
    }
    // The clock is set to the time of the coming frame before that frame runs, so game time
    // follows the frame index and a test need not wait in real time.
    void advanceFrames(int n) {
        for (int i = 0; i < n; ++i) {
            platform.setTime(plat::frameTimeMicros(engine->frameIndex() + 1));
            engine->frame();
            platform.present(engine->displayList());
        }
    }
    // Index of the first trace line containing `part`, -1 when none.
    int traceIndex(const std::string& part) const {
        for (size_t i = 0; i < platform.traces.size(); ++i)
            if (platform.traces[i].find(part) != std::string::npos) return int(i);
        return -1;
    }
    std::string allTraces() const {
        std::string s;
        for (const auto& t : platform.traces) s += t + "\n";
        return s;
    }

    // Order matters here: the folder must exist before the platform takes its path, and
    // destruction runs from the bottom up, so the engine goes before the portal client and the
    // platform it was started with, and the folder goes last.
    testing_support::TempDir data;
    testing_support::FixturePlatform platform{SWINGMERE_ASSET_ROOT, data.path()};
    registry::PortalClient portal;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(StartUp, AHeadlessRunTracesTheStartUpThenEntersTheSplash) {
    start();
    advanceFrames(65);
    const std::vector<std::string> steps = {
        "start-up: Swingmere, release mode off",
        "start-up: game portal not connected (no application id)",
        "start-up: stage 800x480, screen 800x480, dpi 96, max scale 1, image folder 1x, scale "
        "factor 1, "
        "display scale 1x1 at 0,0",
        "scene start: 48 splash",
    };
    int previous = -1;
    for (const auto& step : steps) {
        int at = traceIndex(step);
        EXPECT_GT(at, previous) << "missing or out of order: " << step << "\n" << allTraces();
        previous = at;
    }
    // The same lines reach the log file beside the save.
    const std::string logText = testing_support::readFile(fs::path(data.path()) / "swingmere.log");
    for (const auto& step : steps) EXPECT_NE(logText.find(step), std::string::npos) << step;

    ASSERT_FALSE(platform.scaleModes.empty());
    EXPECT_EQ(platform.scaleModes.front(), plat::ScaleMode::NoScaleTopLeft);
    EXPECT_TRUE(engine->input().keyboardEnabled);
    EXPECT_FALSE(engine->tracer().releaseMode);
}

TEST_F(StartUp, LoadsPicturesAndResourceDataBeforeTheScenesAndReportsOnlyItsOwnProgress) {
    start();
    const auto& reports = engine->progressReports();
    ASSERT_EQ(reports.size(), 167u + 29u);
    EXPECT_EQ(reports.front(), 15);
    EXPECT_EQ(reports[166], 41);
    EXPECT_EQ(reports[167], 90);
    EXPECT_EQ(reports.back(), 99);
    for (int p : reports) {
        EXPECT_FALSE(p > 41 && p < 90) << p;
        EXPECT_NE(p, 100);
    }
    // Every picture is fetched, and the resource data read and in place, before the splash.
    EXPECT_EQ(platform.imagesLoaded.front(), "assets/graphics/1x/sprite-1027-0.png");
    const auto& texts = platform.textsRead;
    auto data = std::find(texts.begin(), texts.end(), "assets/data/resources.json");
    auto splash = std::find(texts.begin(), texts.end(), "assets/data/scenes/48.json");
    auto lastFont = std::find(texts.begin(), texts.end(), "assets/graphics/1x/font-505.fnt");
    ASSERT_NE(data, texts.end());
    ASSERT_NE(lastFont, texts.end());
    EXPECT_LT(lastFont, splash);
    EXPECT_LT(data, splash);
    EXPECT_NE(engine->resourceData().type(478), nullptr) << "the splash's types are known";
    EXPECT_EQ(engine->resourceMap().size(), 322u);
}

TEST_F(StartUp, TakesEveryFileItHadReadAhead) {
    platform.shareDecodedImages = false;  // as the game's own runs: the files are read ahead
    start();
    EXPECT_EQ(platform.filesReadAheadUntaken(), 0u) << "a file read ahead was fetched otherwise";
    EXPECT_EQ(engine->resourceMap().size(), 322u);
}

TEST_F(StartUp, HandsTheLinkSettingsToTheEngineByName) {
    registry::Settings settings =
        registry::parseSettings("[links]\nwalkthrough = https://example.com/w\n");
    // makerUrl has its own field and is no part of the named settings, yet the engine must offer
    // it under the name it has in the file, links.loading_screen.
    settings.makerUrl = "https://example.com/studio";
    start(settings);
    EXPECT_EQ(engine->setting("links.walkthrough"), "https://example.com/w");
    EXPECT_EQ(engine->setting("links.loading_screen"), "https://example.com/studio");
}

TEST_F(StartUp, LeavesThePortalUnconnectedWithoutAnApplicationId) {
    registry::Settings settings;
    settings.portalKey = "a key with no id";
    start(settings);
    EXPECT_EQ(portal.connectCalls(), 0);
    EXPECT_FALSE(portal.connected());
}

TEST_F(StartUp, ConnectsThePortalWithoutEverWritingItsIdOrKey) {
    const std::string id = "portal-app-7f3c";
    const std::string secret = "Zq8TnW3kLp0vXr5YbC2mHd7sJf9gAe1u";
    registry::Settings settings;
    settings.portalAppId = id;
    settings.portalKey = id + " " + secret;
    start(settings);
    EXPECT_EQ(portal.connectCalls(), 1);
    EXPECT_TRUE(portal.connected());
    EXPECT_TRUE(portal.keyGiven());
    EXPECT_GE(traceIndex("start-up: game portal connected"), 0);
    EXPECT_EQ(engine->setting("portal.app_id"), "");
    EXPECT_EQ(engine->setting("portal.key"), "");

    // Play on into a room long enough for its autosave, and save once more for good measure.
    advanceFrames(30);
    ASSERT_TRUE(engine->switcher().enterScene(102));
    advanceFrames(30);
    engine->attributes().saveNow(platform, [&](const std::string& l) { engine->trace(l); });
    ASSERT_TRUE(platform.readData(eng::GameAttributes::kSlotFile).has_value());

    EXPECT_EQ(allTraces().find(secret), std::string::npos);
    EXPECT_EQ(allTraces().find(id), std::string::npos);
    for (const auto& file : fs::directory_iterator(data.path())) {
        const std::string text = testing_support::readFile(file.path());
        EXPECT_EQ(text.find(secret), std::string::npos) << file.path();
        EXPECT_EQ(text.find(id), std::string::npos) << file.path();
    }
}

// A behaviour that writes one trace line in its own start.
class TracingStart : public eng::Script {
  public:
    // The line right below, where init() issues its trace. The two must stay next to each other
    // and init() on one line, or the expected line number is off.
    static constexpr int kLine = __LINE__ + 1;
    void init() override { engine().trace("the clock strikes"); }
};

TEST_F(StartUp, TheLogShowsWhereEachTraceLineWasIssued) {
    start();
    engine->scripts().behaviour<TracingStart>("tracingStart");
    engine->switcher().setSceneData(66, R"({"behaviours": [{"name": "tracingStart"}]})");
    ASSERT_TRUE(engine->switcher().enterScene(66));

    // What the game recorded is the line alone.
    EXPECT_EQ(platform.traces.back(), "the clock strikes");
    std::ifstream log(fs::path(data.path()) / "swingmere.log");
    std::vector<std::string> lines;
    for (std::string l; std::getline(log, l);) lines.push_back(l);
    ASSERT_FALSE(lines.empty());
    // Without std::source_location (clang 14) the compiler names the function alone.
#if defined(__cpp_lib_source_location)
    const std::string function = "{anonymous}::TracingStart::init";
#else
    const std::string function = "init";
#endif
    EXPECT_EQ(lines.back(), "the clock strikes  [registry/start_up_test.cpp:" +
                                std::to_string(TracingStart::kLine) + " " + function + "]");
    // The start-up's own lines name the start-up, the engine's the engine.
    EXPECT_NE(lines.front().find("start-up: Swingmere, release mode off  [registry/my_assets.cpp:"),
              std::string::npos)
        << lines.front();
    auto splash = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("scene start: 48 splash  [engine/scene_switch.cpp:", 0) == 0;
    });
    EXPECT_NE(splash, lines.end());
}

// A behaviour that fails in its own start, after scheduling a task.
class FailingStart : public eng::Script {
  public:
    void init() override {
        // Scheduled before the throw, so the test can tell whether work begun before the failure
        // survives it.
        after(50, [this] { game("failingStartTaskRan") = true; });
        throw std::runtime_error("the dials are jammed");
    }
};

TEST_F(StartUp, AnUncaughtErrorIsTracedWithWhereItCameFromAndPlayGoesOn) {
    start();
    engine->scripts().behaviour<FailingStart>("failingStart");
    engine->switcher().setSceneData(66,
                                    R"({"behaviours": [{"name": "failingStart", "values": {}}]})");
    ASSERT_TRUE(engine->switcher().enterScene(66));
    int at = traceIndex("the dials are jammed");
    ASSERT_GE(at, 0) << allTraces();
    EXPECT_NE(platform.traces[at].find("failingStart"), std::string::npos) << platform.traces[at];
    EXPECT_NE(platform.traces[at].find("init"), std::string::npos) << platform.traces[at];

    advanceFrames(10);
    EXPECT_TRUE(engine->game("failingStartTaskRan").boolean());
    EXPECT_EQ(engine->switcher().scene()->id(), 66);
}

}  // namespace
