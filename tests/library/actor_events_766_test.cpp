// The sibling red mote and fading figure, on the game's own actor types 766 and 633: the mote's
// tint, opacity, swelling and pushes, its slowing to the right and downwards, its repeats and
// `death`; the figure invisible from its creation.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;

// Checks randomised behaviour by ranges and repeated runs, since no single value can be expected.
// Each run enters an empty scene and creates one mote in it, then reads the script's attributes
// and the actor's motion as frames advance. Disabling the script serves as the control: the same
// motion must then stay untouched.
class ActorEvents766Mote : public MachinesFixture {
  protected:
    // Set in the constructor because gtest runs it before SetUp().
    ActorEvents766Mote() { shippedTypesOnly = true; }
    eng::Actor* mote() const {
        auto m = actors(kMote);
        return m.empty() ? nullptr : m.front();
    }
    eng::Value sheet(const std::string& name) const {
        return scriptAttr(mote(), "ActorEvents_766", name);
    }
    void enterWithMote() {
        enter(Json::array());
        scene()->createActor(kMote, 400, 200);
    }
};

TEST_F(ActorEvents766Mote, AtCreationItIsTintedPushedAndSwells) {
    for (int run = 0; run < 20; ++run) {
        enterWithMote();
        eng::Actor* m = mote();
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->keepActiveOffScreen);
        EXPECT_EQ(m->tint(), (plat::Color{255, 0, 0, 230}));
        const double op = m->opacity() * 100;
        // The opacity is drawn in whole percent, so a hundredfold it must sit on an integer.
        EXPECT_NEAR(op, std::round(op), 1e-9);
        EXPECT_GE(op, 70);
        EXPECT_LE(op, 90);
        const double d = sheet("dimension").number();
        EXPECT_GE(d, 70);
        EXPECT_LE(d, 100);
        EXPECT_GT(std::hypot(m->velocityX(), m->velocityY()), 0);
        // Growing over 3 s; no repeat comes within the first second.
        advanceMs(900);
        // The real elapsed time is used because frames need not end at exactly 900 ms. With d = 70
        // and t = 0.3 the scale is 1 - 0.3 * 0.3 = 0.91, so a `dimension` below 100 shrinks the
        // mote.
        const double t = scene()->elapsedMs() / 3000;
        EXPECT_NEAR(m->scaleX(), 1 + (d / 100 - 1) * t, 0.01);
        EXPECT_EQ(m->scaleX(), m->scaleY());
    }
}

TEST_F(ActorEvents766Mote, OnlySpeedsAboveFiveToTheRightOrDownAreSlowed) {
    struct Case {
        double vx, vy, nextVx, nextVy;
    };
    // Each axis loses 1 per frame, and only while its signed value is above 5: 20 becomes 19, -20
    // stays, and exactly 5 stays. The axes are independent, as 6, 30 becoming 5, 29 shows.
    for (const Case& c :
         {Case{20, -20, 19, -20}, Case{-20, 8, -20, 7}, Case{5, 5, 5, 5}, Case{6, 30, 5, 29}}) {
        enterWithMote();
        mote()->setVelocity(c.vx, c.vy);
        advanceFrames(1);
        EXPECT_NEAR(mote()->velocityX(), c.nextVx, 1e-4) << c.vx << "," << c.vy;
        EXPECT_NEAR(mote()->velocityY(), c.nextVy, 1e-4) << c.vx << "," << c.vy;
    }
    // Disabled, nothing slows it.
    enterWithMote();
    mote()->enableScript("ActorEvents_766", false);
    mote()->setVelocity(20, 20);
    advanceFrames(3);
    EXPECT_NEAR(mote()->velocityX(), 20, 1e-4);
}

TEST_F(ActorEvents766Mote, ItSwellsAndIsPushedAgainOnItsOwnPeriodWhileEnabled) {
    enterWithMote();
    // A set drops duplicates, so four entries mean the creation value plus at least three
    // different later draws; a repeated draw does not count.
    std::set<double> sizes{sheet("dimension").number()};
    for (int s = 0; s < 30; ++s) {
        advanceMs(1000);
        sizes.insert(sheet("dimension").number());
    }
    EXPECT_GE(sizes.size(), 4u);

    enterWithMote();
    mote()->enableScript("ActorEvents_766", false);
    const double d = sheet("dimension").number();
    mote()->setVelocity(1, 1);
    advanceMs(4000);
    EXPECT_EQ(sheet("dimension").number(), d);
    EXPECT_NEAR(mote()->velocityX(), 1, 1e-4);
}

TEST_F(ActorEvents766Mote, DeathPutsItBackAtARandomPlace) {
    for (int run = 0; run < 20; ++run) {
        enterWithMote();
        // Cleared first, so that finding it true afterwards shows `death` set it again.
        mote()->setAttribute("ActorEvents_766", "abi", false);
        mote()->sendEvent("ActorEvents_766", "death");
        EXPECT_GE(mote()->x(), 25);
        EXPECT_LE(mote()->x(), 750);
        EXPECT_GE(mote()->y(), 25);
        EXPECT_LE(mote()->y(), 380);
        EXPECT_EQ(mote()->x(), std::round(mote()->x()));
        EXPECT_TRUE(sheet("abi").boolean());
        EXPECT_GT(std::hypot(mote()->velocityX(), mote()->velocityY()), 0);  // pushed afresh
    }
}

// Covers both ways a figure can appear, placed by the scene and created while it runs, and then
// that nothing fades it in during the next two seconds.
TEST_F(ActorEvents766Mote, TheFadingFigureIsInvisibleFromItsCreation) {
    enter(Json::array({named(plain(kFadingFigure, 100, 100), "placed")}));
    EXPECT_EQ(placed("placed")->opacity(), 0);
    eng::Actor* made = scene()->createActor(kFadingFigure, 300, 100).get();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->opacity(), 0);
    advanceMs(2000);
    EXPECT_EQ(made->opacity(), 0);
}

}  // namespace
