// The secret cellar's objects: the hook that takes the mandrake and then the knife, the drips
// that fill the pool in ten drops, the hook's rise and the panel's fold, the panel, hatch and
// mirror gone once their keys are 0, the mirror that leads into its sliders, and the eight
// shards it breaks into.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "room_objects_kit.h"

namespace {

using room_objects::RoomFixture;

constexpr int kCellar = 98, kMusicRoom = 90, kMirrorSliders = 99;
constexpr int kHook = 948, kPanel = 950, kMirror = 952, kPool = 958, kMirrorHatch = 1007,
              kShard = 984, kDrop = 1026;

class CellarObjects : public RoomFixture {
  protected:
    struct Drop {
        double atMs, x, y;
    };
    // Runs `frames` frames and notes every drop made meanwhile: when, and where it started.
    std::vector<Drop> watchDrops(int frames) {
        std::vector<Drop> made;
        for (int i = 0; i < frames; ++i) {
            advanceFrames(1);
            for (eng::Actor* d : actors(kDrop)) {
                if (seen_.insert(d->creationOrder()).second)
                    made.push_back({nowMs(), d->x(), d->y()});
            }
        }
        return made;
    }
    int poolSounds() const {
        int n = 0;
        for (int id : newSounds()) n += id == 746;
        return n;
    }
    eng::Value poolAttr(const char* name) {
        return actor(kPool)->getAttribute("ActorEvents_958", name);
    }

  private:
    std::set<std::uint64_t> seen_;
};

TEST_F(CellarObjects, HookTakesTheMandrakeThenTheKnife) {
    enter(kCellar, {}, {"mandrake", "coltelloCucina"});
    advanceMs(200);
    EXPECT_EQ(actor(kHook)->animation(), "3");

    // The knife on the empty hook does nothing.
    select("coltelloCucinaSEL");
    ASSERT_TRUE(pressActor(kHook));
    EXPECT_TRUE(keyIs("gancio", 3));
    EXPECT_EQ(selez(), "coltelloCucinaSEL");

    select("mandrakeSEL");
    ASSERT_TRUE(pressActor(kHook));
    EXPECT_TRUE(keyIs("gancio", 2));
    EXPECT_EQ(actor(kHook)->animation(), "2");
    EXPECT_EQ(held(), std::vector<std::string>{"coltelloCucina"});
    EXPECT_EQ(newSounds(), std::vector<int>{184});  // no sound of its own, only the bar's
    EXPECT_TRUE(watchDrops(65).empty());

    select("coltelloCucinaSEL");
    markSounds();
    ASSERT_TRUE(pressActor(kHook));
    EXPECT_TRUE(keyIs("gancio", 1));
    EXPECT_EQ(actor(kHook)->animation(), "1");
    EXPECT_TRUE(held().empty());
    EXPECT_EQ(selez(), "z");
    EXPECT_EQ(newSounds(), (std::vector<int>{656, 184}));
    // The first drop leaves the hook's tip 200 ms later, straight down.
    auto drops = watchDrops(14);
    ASSERT_EQ(drops.size(), 1u);
    const double hookX = actor(kHook)->x(), hookY = actor(kHook)->y();
    EXPECT_EQ(hookX, 351);
    EXPECT_NEAR(drops[0].x, hookX + 53, 0.5);
    EXPECT_NEAR(drops[0].y, hookY + 214, 4);  // it has fallen a frame by the time we look
    EXPECT_NEAR(actor(kDrop)->velocityX(), 0, 1e-3);
    EXPECT_GT(actor(kDrop)->velocityY(), 17.9);
}

TEST_F(CellarObjects, HookIgnoresAWrongItemOrOrder) {
    struct Case {
        int gancio;
        const char* selection;
    };
    for (const Case& c : std::vector<Case>{{3, "coltelloCucinaSEL"},
                                           {2, "mandrakeSEL"},
                                           {3, "z"},
                                           {2, "chiaveSEL"},
                                           {1, "mandrakeSEL"},
                                           {1, "coltelloCucinaSEL"}}) {
        SCOPED_TRACE(std::to_string(c.gancio) + " " + c.selection);
        enter(kCellar, {{"gancio", c.gancio}}, {"mandrake", "coltelloCucina", "chiave"});
        advanceMs(200);
        engine().attributes().set("SELEZ", c.selection);
        markSounds();
        ASSERT_TRUE(pressActor(kHook));
        EXPECT_TRUE(keyIs("gancio", c.gancio));
        EXPECT_EQ(actor(kHook)->animation(), std::to_string(c.gancio));
        EXPECT_EQ(held().size(), 3u);
        EXPECT_EQ(selez(), c.selection);
        EXPECT_TRUE(newSounds().empty());
    }
}

TEST_F(CellarObjects, PoolStartsInvisibleAtATenth) {
    enter(kCellar);
    EXPECT_EQ(actor(kPool)->opacity(), 0);
    EXPECT_EQ(poolAttr("dim").number(), 10);
    EXPECT_TRUE(poolAttr("abi").boolean());
    advanceMs(250);
    EXPECT_DOUBLE_EQ(actor(kPool)->scaleX(), 0.1);
    EXPECT_DOUBLE_EQ(actor(kPool)->scaleY(), 0.1);
    EXPECT_EQ(actor(kPool)->opacity(), 0);
}

TEST_F(CellarObjects, TenDropsFillThePoolThenTheHookRisesAndThePanelFolds) {
    enter(kCellar, {{"gancio", 1}});  // left while it dripped: it drips again
    std::vector<Drop> drops = watchDrops(14);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_LE(drops[0].atMs, 216);  // 200 ms after the start
    // Drops follow one another every 400 to 1000 ms; each that lands grows the pool by 10 %.
    int landed = 0;
    for (int i = 0; i < 20 * 65 && !keyIs("gancio", 0); ++i) {
        const double before = poolAttr("dim").number();
        auto more = watchDrops(1);
        drops.insert(drops.end(), more.begin(), more.end());
        if (poolAttr("dim").number() != before) {
            ++landed;
            EXPECT_EQ(poolAttr("dim").number(), before + 10);
        }
    }
    ASSERT_TRUE(keyIs("gancio", 0));
    const double full = nowMs(), hookY = actor(kHook)->y();
    EXPECT_EQ(landed, 9);  // 10 % to 100 %; the tenth drop, silent, completes it
    EXPECT_EQ(poolSounds(), 9);
    EXPECT_FALSE(poolAttr("abi").boolean());
    EXPECT_EQ(poolAttr("dim").number(), 100);
    ASSERT_GE(drops.size(), 10u);
    for (size_t i = 1; i < drops.size(); ++i) {
        EXPECT_GE(drops[i].atMs - drops[i - 1].atMs, 400 - 16) << i;
        EXPECT_LE(drops[i].atMs - drops[i - 1].atMs, 1000 + 16) << i;
    }
    markSounds();
    runUntil(full + 250);
    EXPECT_DOUBLE_EQ(actor(kPool)->scaleX(), 1);
    EXPECT_EQ(actor(kPool)->opacity(), 1);

    // The hook goes up out of sight for 2 s, then the mechanism and the panel folds in 0.5 s.
    // A drop still on its way vanishes on the full pool without a sound.
    runUntilJustBefore(full + 2000);
    EXPECT_LT(actor(kHook)->y(), hookY - 300);
    EXPECT_TRUE(actors(kDrop).empty());
    EXPECT_TRUE(newSounds().empty());
    EXPECT_EQ(actor(kPanel)->scaleY(), 1);
    runUntil(full + 2000);
    EXPECT_EQ(newSounds(), std::vector<int>{736});  // once
    const double top = actor(kHook)->y();
    EXPECT_LT(top + actor(kHook)->height(), 0);
    runUntil(full + 2250);
    EXPECT_NEAR(actor(kPanel)->scaleY(), 0.5, 0.05);
    EXPECT_EQ(actor(kPanel)->scaleX(), 1);
    runUntil(full + 2500);
    EXPECT_EQ(actor(kPanel)->scaleY(), 0);
    EXPECT_EQ(actor(kHook)->y(), top);  // stopped

    // The ornament can be taken now; on the next visit hook and panel are gone.
    ASSERT_TRUE(pressActor("med1"));
    EXPECT_EQ(held(), std::vector<std::string>{"med1"});
    reenter(kCellar);
    EXPECT_EQ(actor(kHook), nullptr);
    EXPECT_EQ(actor(kPanel), nullptr);
    EXPECT_TRUE(watchDrops(130).empty());
}

TEST_F(CellarObjects, PanelHatchAndMirrorAreGoneOnceTheirKeysAreZero) {
    struct Case {
        int gancio, sportSpecchio, specchio;
        bool hook, panel, hatch, mirror;
    };
    for (const Case& c : std::vector<Case>{{3, 1, 2, true, true, true, true},
                                           {0, 1, 2, false, false, true, true},
                                           {0, 0, 2, false, false, false, true},
                                           {0, 0, 0, false, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.gancio) + std::to_string(c.sportSpecchio) +
                     std::to_string(c.specchio));
        enter(kCellar,
              {{"gancio", c.gancio}, {"sportSpecchio", c.sportSpecchio}, {"specchio", c.specchio}});
        EXPECT_EQ(actor(kHook) != nullptr, c.hook);
        EXPECT_EQ(actor(kPanel) != nullptr, c.panel);
        EXPECT_EQ(actor(kMirrorHatch) != nullptr, c.hatch);
        EXPECT_EQ(actor(kMirror) != nullptr, c.mirror);
    }
}

TEST_F(CellarObjects, MirrorLeadsIntoItsSlidersOnlyOnceUncoveredWhateverIsSelected) {
    struct Case {
        int gancio, sportSpecchio;
        const char* selection;
        int target;
    };
    for (const Case& c : std::vector<Case>{{0, 0, "z", kMirrorSliders},
                                           {0, 0, "mandrakeSEL", kMirrorSliders},
                                           {0, 1, "z", 0},
                                           {1, 0, "z", 0}}) {
        SCOPED_TRACE(std::to_string(c.gancio) + std::to_string(c.sportSpecchio) + c.selection);
        enter(kCellar, {{"gancio", c.gancio}, {"sportSpecchio", c.sportSpecchio}});
        advanceMs(200);
        EXPECT_EQ(actor(kMirror)->animation(), "2");
        engine().attributes().set("SELEZ", c.selection);
        auto [x, y] = actor(kMirror)->hitCenter();
        press(x, y + 60);  // below the hatch's and the panel's own hit areas
        EXPECT_EQ(switchTarget(), c.target);
    }
}

TEST_F(CellarObjects, SolvedMirrorBreaksIntoEightShardsThatFlyApartAndFade) {
    seed = 7;
    enter(kCellar, {{"gancio", 0}, {"sportSpecchio", 0}, {"specchio", 1}});
    EXPECT_TRUE(keyIs("specchio", 0));
    EXPECT_EQ(actor(kMirror)->animation(), "1");
    const double mx = actor(kMirror)->x(), my = actor(kMirror)->y();
    runUntilJustBefore(sceneStartMs() + 1000);
    EXPECT_TRUE(actors(kShard).empty());
    ASSERT_NE(actor(kMirror), nullptr);
    runUntil(sceneStartMs() + 1000);
    const double made = nowMs();
    EXPECT_EQ(newSounds(), std::vector<int>{1020});
    EXPECT_EQ(actor(kMirror), nullptr);
    auto shards = actors(kShard);
    ASSERT_EQ(shards.size(), 8u);
    // Made at (mirror x, mirror y + 15), each pushed out along k x 45 degrees; the world has
    // stepped once since, under the room's gravity of 100.
    constexpr double kStep = 1.0 / 65, kGravity = 100, kPxPerM = 10;
    for (size_t k = 0; k < shards.size(); ++k) {
        SCOPED_TRACE(k);
        eng::Actor* s = shards[k];
        EXPECT_GE(s->scaleX(), 0.3);
        EXPECT_LE(s->scaleX(), 0.7);
        EXPECT_EQ(s->scaleX(), s->scaleY());
        EXPECT_EQ(s->opacity(), 1);
        const double vx = s->velocityX(), vy = s->velocityY();
        EXPECT_NEAR(s->centerX() - vx * kStep * kPxPerM, mx + 12, 0.5);  // a 24 px square
        EXPECT_NEAR(s->centerY() - vy * kStep * kPxPerM, my + 15 + 12, 0.5);
        const double dir = std::atan2(vy - kGravity * kStep, vx) * 180 / M_PI;
        EXPECT_NEAR(std::fmod(dir - k * 45.0 + 540, 360.0) - 180, 0, 1);
        EXPECT_LE(std::fabs(s->spin()), 200.5);
    }
    std::vector<double> vy0;
    for (eng::Actor* s : shards) vy0.push_back(s->velocityY());
    runUntilJustBefore(made + 300);
    for (size_t k = 0; k < shards.size(); ++k) {
        EXPECT_EQ(shards[k]->opacity(), 1);
        EXPECT_GT(shards[k]->velocityY(), vy0[k] + 25);  // they drop
    }
    runUntil(made + 800);
    for (eng::Actor* s : actors(kShard)) EXPECT_NEAR(s->opacity(), 0.5, 0.05);  // fading over 1 s
    runUntilJustBefore(made + 1400);
    EXPECT_EQ(actors(kShard).size(), 8u);
    runUntil(made + 1400);
    EXPECT_TRUE(actors(kShard).empty());  // gone 1.4 s after they were made

    // The deck behind the mirror can be taken.
    ASSERT_TRUE(pressActor("mazzoCarte"));
    EXPECT_EQ(held(), std::vector<std::string>{"mazzoCarte"});
}

TEST_F(CellarObjects, MirrorLeftBeforeItBreaksIsGoneOnTheNextVisit) {
    enter(kCellar, {{"gancio", 0}, {"sportSpecchio", 0}, {"specchio", 1}});
    advanceMs(500);
    reenter(kMusicRoom);
    advanceMs(1500);
    reenter(kCellar);
    advanceMs(1500);
    EXPECT_EQ(actor(kMirror), nullptr);
    EXPECT_TRUE(actors(kShard).empty());
    EXPECT_TRUE(newSounds().empty());
}

// The mandrake's slot opens no close-up here, so it stays selected for the hook.
TEST_F(CellarObjects, MandrakeSelectedInItsSlotCanBeHung) {
    enter(kCellar, {}, {"mandrake"});
    advanceMs(200);
    ASSERT_TRUE(pressActor("invSlot"));
    EXPECT_EQ(selez(), "mandrakeSEL");
    EXPECT_TRUE(actors(223).empty());
    ASSERT_TRUE(pressActor(kHook));
    EXPECT_TRUE(keyIs("gancio", 2));
    EXPECT_TRUE(held().empty());
}

}  // namespace
