// Scene switches: the first request wins, the old scene runs on through its fade-out, the new
// one is built when the fade-out ends and runs on its own clock while it fades in.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/frame_clock.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

const plat::Color kRed{153, 0, 0, 255};
const plat::Color kBlue{0, 0, 102, 255};

class SceneSwitch : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        behaviour("old", [this](TestScript& s) {
            s.onTap([this] {
                log.push_back("old tap");
                if (onOldTap) onOldTap();
            });
            s.every(100, [this] { log.push_back("old tick"); });
        });
        behaviour("new", [this](TestScript& s) {
            builtAt.push_back(engine().nowMicros());
            s.onTap([this] { log.push_back("new tap"); });
            s.after(100, [this] { newTaskFrames.push_back(engine().frameIndex()); });
        });
        addScene(1, "first", R"({"behaviours": [{"name": "old"}]})");
        addScene(2, "second", R"({"behaviours": [{"name": "new"}]})");
        addScene(3, "third", R"({"behaviours": [{"name": "new"}]})");
        goTo(1);
        advanceFrames(1);
    }
    int starts(int id) {
        return int(std::count(
            traces().begin(), traces().end(),
            "scene start: " + std::to_string(id) + " " + engine().sceneName(id).value_or("")));
    }
    // The fade overlay of the last frame, if any: the last item, drawn by "fade".
    const plat::ShapeItem* overlay() const {
        const auto& items = displayList().items;
        if (items.empty() || items.back().drawer.script != "fade") return nullptr;
        return std::get_if<plat::ShapeItem>(&items.back().what);
    }

    std::function<void()> onOldTap;
    std::vector<std::int64_t> builtAt;
    std::vector<std::int64_t> newTaskFrames;
};

TEST_F(SceneSwitch, NineRequestsInOneFrameGiveOneSwitchToTheFirst) {
    onOldTap = [this] {
        EXPECT_TRUE(engine().switcher().switchScene(2, 0, 0));
        for (int i = 0; i < 8; ++i)
            EXPECT_FALSE(engine().switcher().switchScene(i % 2 ? 3 : 2, 0, 0));
    };
    press(10, 10);
    advanceFrames(3);
    EXPECT_EQ(sceneId(), 2);
    EXPECT_EQ(starts(2), 1);
    EXPECT_EQ(starts(3), 0);
}

TEST_F(SceneSwitch, RequestsDuringTheFadeOutAreIgnored) {
    onOldTap = [this] { engine().switcher().switchScene(log.size() == 1 ? 2 : 3, 0.5, 0.5); };
    press(10, 10);
    advanceMs(200);
    press(10, 10);  // asks again while fading out
    advanceMs(1000);
    EXPECT_EQ(sceneId(), 2);
    EXPECT_EQ(starts(3), 0);
}

TEST_F(SceneSwitch, OldSceneRunsThroughItsFadeOutAndNewSceneStartsOnItsOwnClock) {
    std::int64_t accepted = -1;
    onOldTap = [&] {
        if (accepted < 0 && engine().switcher().switchScene(2, 0.5, 0.3, kRed, kBlue))
            accepted = engine().nowMicros();
    };
    press(10, 10);
    ASSERT_GE(accepted, 0);
    const std::int64_t end = accepted + 500000;

    // Fading out: still scene 1, its tasks and presses go on, the overlay darkens in red.
    double lastOpacity = 0;
    int ticksBefore = int(std::count(log.begin(), log.end(), "old tick"));
    while (plat::frameTimeMicros(frameIndex() + 1) < end) {
        const auto taps = std::count(log.begin(), log.end(), "old tap");
        press(10, 10);
        EXPECT_EQ(sceneId(), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "old tap"), taps + 1);
        const plat::ShapeItem* o = overlay();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->color, kRed);
        double want = double(engine().nowMicros() - accepted) / 500000.0;
        EXPECT_NEAR(o->opacity, want, 1e-9);
        EXPECT_GT(o->opacity, lastOpacity);
        lastOpacity = o->opacity;
    }
    EXPECT_GE(std::count(log.begin(), log.end(), "old tick") - ticksBefore, 4);
    EXPECT_TRUE(builtAt.empty());

    // The first frame at or past the end: the new scene is built before that frame's input,
    // so the press queued for it reaches the new scene.
    log.clear();
    press(10, 10);
    EXPECT_GE(engine().nowMicros(), end);
    EXPECT_EQ(sceneId(), 2);
    EXPECT_EQ(sceneName(), "second");
    ASSERT_EQ(builtAt.size(), 1u);
    EXPECT_EQ(builtAt[0], engine().nowMicros());
    EXPECT_EQ(log, (std::vector<std::string>{"new tap"}));
    const std::int64_t built = builtAt[0];
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->color, kBlue);
    EXPECT_NEAR(overlay()->opacity, 1.0, 1e-9);

    // Fading in: the new scene takes presses; its 100 ms task is due 100 ms after its build.
    advanceMs(150);
    press(10, 10);
    EXPECT_EQ(log.back(), "new tap");
    ASSERT_NE(overlay(), nullptr);
    EXPECT_NEAR(overlay()->opacity, 1.0 - double(engine().nowMicros() - built) / 300000.0, 1e-9);
    ASSERT_EQ(newTaskFrames.size(), 1u);
    EXPECT_GE(plat::frameTimeMicros(newTaskFrames[0]), built + 100000);
    EXPECT_LT(plat::frameTimeMicros(newTaskFrames[0] - 1), built + 100000);

    advanceMs(200);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(engine().switcher().switching());
    // The old scene ended whole: its periodic task never ran again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "old tick"), 0);
}

TEST_F(SceneSwitch, ZeroFadesSwitchOnTheNextFrame) {
    onOldTap = [this] { engine().switcher().switchScene(2, 0, 0); };
    press(10, 10);
    EXPECT_EQ(sceneId(), 1);
    advanceFrames(1);
    EXPECT_EQ(sceneId(), 2);
    EXPECT_EQ(overlay(), nullptr);
}

// A fade length read from a save can be any number: one beyond what the clock holds fades for
// as long as it can (never past the next frame's time: UBSan checks), one that is no length at
// all does not fade.
TEST_F(SceneSwitch, HostileFadeLengthsAreHeldToWhatTheClockTakes) {
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double sec;
        bool switched;  // after a second
    };
    const Case cases[] = {{1e308, false}, {9007199254740993.0, false},
                          {kInf, false},  {kNaN, true},
                          {-kInf, true},  {-1e308, true},
                          {-0.4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sec);
        engine().switcher().enterScene(1);
        engine().switcher().switchScene(2, c.sec, c.sec);
        advanceMs(1000);
        EXPECT_EQ(sceneId(), c.switched ? 2 : 1);
        EXPECT_EQ(engine().switcher().switching(), !c.switched);
    }
}

TEST_F(SceneSwitch, MissingIdIsLoggedAndIgnored) {
    EXPECT_FALSE(engine().switcher().switchScene(21, 0.3, 0.3));
    EXPECT_TRUE(traced("21"));
    EXPECT_FALSE(engine().switcher().switching());
    EXPECT_FALSE(engine().switcher().switchScene("nowhere", 0.3, 0.3));
    EXPECT_TRUE(traced("nowhere"));
    advanceMs(500);
    EXPECT_EQ(sceneId(), 1);
    // A good request afterwards is accepted.
    EXPECT_TRUE(engine().switcher().switchScene("third", 0, 0));
    advanceFrames(1);
    EXPECT_EQ(sceneId(), 3);
}

TEST_F(SceneSwitch, SceneTableIsCaseSensitive) {
    EXPECT_EQ(engine().sceneId("second"), 2);
    EXPECT_FALSE(engine().sceneId("Second").has_value());
    EXPECT_EQ(engine().sceneName(3), "third");
    EXPECT_FALSE(engine().sceneName(4).has_value());
}

}  // namespace
}  // namespace engine_tests
