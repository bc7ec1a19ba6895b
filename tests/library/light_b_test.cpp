// The sibling room light on fixture scenes: the veil that flickers at random, the chain of
// drops from the top edge, and by the floor `PIANO` the sound heard once or the figure at the
// top edge; and the same with the game's own resource data, which lack the drop and the figure.
#include <gtest/gtest.h>

#include <algorithm>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;

// One frame at 65 frames a second, about 15.4 ms. The tests look at the scene only between frames,
// so a measured time can miss the true one by this much.
constexpr double kFrameMs = 1000.0 / 65;

class LightBRoom : public MachinesFixture {
  protected:
    // The behaviour gets no values, so it runs on its own start values. `enter` builds a new
    // scene, runs one frame and then clears the sounds, so each call starts a fresh count.
    void enterRoom() {
        enter(Json::array(), Json::array({Json{{"name", "lightB"}, {"values", Json::object()}}}));
    }
    std::vector<plat::ShapeItem> veil() const { return drawn<plat::ShapeItem>("lightB"); }
    // True from the start, while `op` is still 0, so on its own it does not prove that an `on` has
    // happened.
    bool dark() const { return scene()->getAttribute("lightB", "draw").boolean(); }
    int count(int sound) const {
        auto s = soundsPlayed();
        return int(std::count(s.begin(), s.end(), sound));
    }
};

TEST_F(LightBRoom, TheVeilFlickersWithinItsRandomBounds) {
    enterRoom();
    // Before the first `on` the veil is drawn at opacity 0: nothing shows.
    ASSERT_EQ(veil().size(), 1u);
    EXPECT_EQ(veil()[0].opacity, 0);
    std::vector<double> changes;  // scene times of every switch of the veil
    bool was = dark();
    double firstOn = -1;
    // 1950 frames, 30 seconds of scene time.
    for (int f = 0; f < 65 * 30; ++f) {
        advanceFrames(1);
        const double op = scene()->getAttribute("lightB", "op").number();
        // The first `on` leaves `draw` true as it was, so `dark()` shows no change; `op` rising
        // above 0 is what gives it away.
        if (dark() && firstOn < 0 && op > 0) firstOn = scene()->elapsedMs();
        if (dark() != was) {
            changes.push_back(scene()->elapsedMs());
            was = dark();
        }
        const auto v = veil();
        if (dark()) {
            ASSERT_EQ(v.size(), 1u);
            EXPECT_EQ(v[0].x, 0);
            EXPECT_EQ(v[0].y, 0);
            EXPECT_EQ(v[0].w, 800);
            EXPECT_EQ(v[0].h, 400);
            EXPECT_EQ(v[0].color, (plat::Color{0, 0, 0, 255}));
            // `op` is a percentage: 45 is drawn at opacity 0.45.
            EXPECT_NEAR(v[0].opacity, op / 100, 1e-12);
            if (op > 0) {
                EXPECT_GE(op, 30);
                EXPECT_LE(op, 45);
            }
        } else {
            EXPECT_TRUE(v.empty());
        }
    }
    EXPECT_GE(firstOn, 300 - kFrameMs);
    EXPECT_LE(firstOn, 2000 + kFrameMs);
    // changes[0] is the first `off`; dark spells and lit pauses alternate from there.
    ASSERT_GE(changes.size(), 6u);
    for (size_t i = 1; i < changes.size(); ++i) {
        const double spell = changes[i] - changes[i - 1];
        // Spell 1 runs from the first `off` to the next `on`, so odd spells are lit and may last
        // 3500 ms, even ones are dark and end by 1500 ms.
        const bool lit = i % 2 == 1;
        EXPECT_GE(spell, 300 - kFrameMs) << i;
        EXPECT_LE(spell, (lit ? 3500 : 1500) + kFrameMs) << i;
    }
}

TEST_F(LightBRoom, DropsFallFromTheTopEdgeOneAfterAnother) {
    enterRoom();
    std::vector<double> created;
    size_t seen = 0;
    for (int f = 0; f < 65 * 60; ++f) {
        advanceFrames(1);
        auto drops = actors(kDrop);
        // `seen` keeps the count of the frame before, so each new drop is measured in the frame
        // where it first shows up, before it has fallen far.
        if (drops.size() > seen) {
            eng::Actor* d = drops.back();
            created.push_back(scene()->elapsedMs());
            EXPECT_GE(d->x(), 60);
            EXPECT_LE(d->x(), 740);
            EXPECT_EQ(d->layer(), scene()->frontLayer());
            EXPECT_EQ(d->velocityY(), 75);
            EXPECT_EQ(d->velocityX(), 0);
            // 75 * 10 / 65 is about 11.5 px, and 1 px is left to spare.
            EXPECT_LT(d->y(), 75 * 10 / 65.0 + 1);  // at most one frame's fall below y 0
            seen = drops.size();
        }
    }
    // The slowest chain still gives five drops in the minute: 10800 + 4 * 5900 = 34400 ms.
    ASSERT_GE(created.size(), 5u);
    EXPECT_GE(created[0], 2200 - 2 * kFrameMs);
    EXPECT_LE(created[0], 10800 + 2 * kFrameMs);
    for (size_t i = 1; i < created.size(); ++i) {
        EXPECT_GE(created[i] - created[i - 1], 1100 - 2 * kFrameMs) << i;
        EXPECT_LE(created[i] - created[i - 1], 5900 + 2 * kFrameMs) << i;
    }
}

TEST_F(LightBRoom, TheFloorDecidesBetweenTheSoundAndTheFigureAtTheTop) {
    // The outcome is random, so a row allows a range of counts: 18 to 42 lies evenly around 30,
    // half of the 60 starts. A row with 0 and 0 allows no exception.
    struct Case {
        const char* what;
        eng::Value piano;
        eng::Value feto;
        int minFigure, maxFigure;  // starts of 60 with the figure
        int minSound, maxSound;    // starts of 60 with sound 473
    };
    // The text "2" must select the same floor as the number 2, or figures would turn up in that
    // row.
    const std::vector<Case> cases = {
        {"PIANO never set", eng::Value(), eng::Value(), 18, 42, 0, 0},
        {"PIANO 1", 1, 1, 18, 42, 0, 0},
        {"PIANO 2, feto never set", 2, eng::Value(), 0, 0, 0, 0},
        {"PIANO 2, feto 0", "2", 0, 0, 0, 0, 0},
        {"PIANO 2, feto 1", 2, 1, 0, 0, 10, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine().game("PIANO") = c.piano;
        // Clearing comes before `setKey`, so `feto` from the row before cannot linger, and a null
        // `feto` leaves the key absent instead of storing a null.
        engine().game("objMap").map()->clear();
        if (!c.feto.isNull()) setKey("feto", c.feto);
        int figures = 0, sounds = 0;
        for (int run = 0; run < 60; ++run) {
            enterRoom();
            advanceMs(5100);
            const auto top = actors(kTopFigure);
            if (!top.empty()) {
                ++figures;
                ASSERT_EQ(top.size(), 1u);
                EXPECT_EQ(top[0]->y(), 0);
                EXPECT_GE(top[0]->x(), 1);
                EXPECT_LE(top[0]->x(), 800);
                EXPECT_EQ(top[0]->layer(), scene()->backLayer());
            }
            // Entering the room cleared the sounds, so this covers the present run alone.
            const int heard = count(473);
            EXPECT_LE(heard, 1);
            sounds += heard;
        }
        EXPECT_GE(figures, c.minFigure);
        EXPECT_LE(figures, c.maxFigure);
        EXPECT_GE(sounds, c.minSound);
        EXPECT_LE(sounds, c.maxSound);
    }
}

TEST_F(LightBRoom, TheEventsCanBeSentByName) {
    enterRoom();
    scene()->sendEvent("lightB", "on");
    EXPECT_TRUE(dark());
    // `draw` was already true before the event, so the range of `op` is the real evidence that
    // `on` ran.
    const double op = scene()->getAttribute("lightB", "op").number();
    EXPECT_GE(op, 30);
    EXPECT_LE(op, 45);
    scene()->sendEvent("lightB", "off");
    EXPECT_FALSE(dark());
    // The attribute changes at once, but what was drawn is checked after another frame.
    advanceFrames(1);
    EXPECT_TRUE(veil().empty());
}

class LightBShippedData : public LightBRoom {
  protected:
    // Set in the constructor because `SetUp` runs after it and reads the flag to decide whether to
    // add the kit's own types.
    LightBShippedData() { shippedTypesOnly = true; }
};

TEST_F(LightBShippedData, WithoutTheDropAndFigureTypesTheChainsRunOnAndCreateNothing) {
    enterRoom();
    int flickers = 0;
    for (bool was = dark(); scene()->elapsedMs() < 30000; advanceFrames(1))
        if (dark() != was) {
            ++flickers;
            was = dark();
        }
    EXPECT_GE(flickers, 6);
    EXPECT_TRUE(actors(kDrop).empty());
    EXPECT_TRUE(actors(kTopFigure).empty());
    const auto& t = traces();
    // A failed creation must not break the chain: the third attempt comes by 10800 + 2 * 5900 =
    // 22600 ms, inside the 30 seconds, and each one leaves a trace.
    EXPECT_GE(std::count_if(t.begin(), t.end(),
                            [](const std::string& l) {
                                return l.find("unknown actor type 350") != std::string::npos;
                            }),
              3);
}

}  // namespace
