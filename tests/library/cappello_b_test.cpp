// The sibling hat on fixture scenes: a tap lifts it by an impulse; with no companion (type 690)
// it hops and drops back after a second, with one each tap lifts or lowers it; `tre` wobbles it
// upright at y 51.
#include <gtest/gtest.h>

#include "discs_swaps_kit.h"

namespace {

using namespace discs_swaps_kit;

constexpr double kHatX = 300, kHatY = 200;

class Hat : public DiscsSwapsFixture {
  protected:
    void enterRoom(bool companion) {
        setKey("quadro", 0);
        setKey("cervello", 1);
        Json actors = Json::array({with(kHat, kHatX, kHatY, "cappelloB")});
        if (companion) actors.push_back(plain(kCompanion, 600, 50));
        enter(actors);
    }
    eng::Actor* hat() const { return actor(kHat); }
    bool up() const { return scriptAttr(hat(), "cappelloB", "up").boolean(); }
    // Taps the hat; returns the release's frame time, when the tap acts.
    double tapHat() {
        clickOn(hat());
        return nowMs();
    }
};

TEST_F(Hat, WithoutCompanionATapHopsUpAndDropsBack) {
    enterRoom(false);
    const double t = tapHat();
    EXPECT_EQ(scriptAttr(hat(), "cappelloB", "counter").number(), 0);
    EXPECT_LT(hat()->velocityY(), 0);
    EXPECT_FALSE(up());
    tapHat();  // during the lift: ignored
    runUntil(t + 300);
    EXPECT_EQ(hat()->velocityY(), 0);
    EXPECT_EQ(hat()->velocityX(), 0);
    EXPECT_TRUE(up());
    const double lifted = kHatY - hat()->y();
    EXPECT_GT(lifted, 20);
    EXPECT_NEAR(hat()->x(), kHatX, 1e-3);

    tapHat();  // up, with no companion: ignored
    EXPECT_EQ(hat()->velocityY(), 0);
    runUntilJustBefore(t + 1000);
    EXPECT_TRUE(up());
    EXPECT_NEAR(hat()->y(), kHatY - lifted, 1e-3);
    runUntil(t + 1000);
    EXPECT_GT(hat()->velocityY(), 0);  // `giu` lowers it
    runUntil(t + 1300);
    EXPECT_EQ(hat()->velocityY(), 0);
    EXPECT_FALSE(up());
    EXPECT_NEAR(hat()->y(), kHatY, 1.0);
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(Hat, WithCompanionTapsAlternateLiftAndLowering) {
    enterRoom(true);
    double t = tapHat();
    EXPECT_EQ(scriptAttr(hat(), "cappelloB", "counter").number(), 1);
    EXPECT_LT(hat()->velocityY(), 0);
    runUntil(t + 300);
    EXPECT_TRUE(up());
    const double top = hat()->y();
    advanceMs(1500);  // it stays up: no `giu` with a companion
    EXPECT_TRUE(up());
    EXPECT_NEAR(hat()->y(), top, 1e-3);

    t = tapHat();
    EXPECT_GT(hat()->velocityY(), 0);
    tapHat();  // during the lowering: ignored
    runUntil(t + 300);
    EXPECT_FALSE(up());
    EXPECT_NEAR(hat()->y(), kHatY, 1.0);
}

TEST_F(Hat, TapsAreRefusedWithoutFreeHandsOrTheRightKeys) {
    struct Case {
        const char* what;
        const char* selez;
        eng::Value quadro, cervello;
    };
    const Case cases[] = {
        {"item selected", "b1SEL", 0, 1},
        {"pop-up open", "POPUP", 0, 1},
        {"text shown", "TEXT", 0, 1},
        {"picture not done", "z", 1, 1},
        {"picture never set", "z", eng::Value(), 1},
        {"brain taken", "z", 0, 0},
        {"keys as texts", "z", "0", "1"},
    };
    for (const Case& c : cases) {
        enterRoom(false);
        setKey("quadro", c.quadro);
        setKey("cervello", c.cervello);
        select(c.selez);
        tapHat();
        const bool moves = std::string(c.what) == "keys as texts";
        EXPECT_EQ(hat()->velocityY() < 0, moves) << c.what;
    }
}

TEST_F(Hat, ActsAtTheReleaseOverTheHatNotAtThePress) {
    enterRoom(false);
    auto [x, y] = hat()->hitCenter();
    press(x, y);
    advanceFrames(2);
    EXPECT_EQ(hat()->velocityY(), 0);
    release(600, 400);  // released elsewhere
    advanceFrames(2);
    EXPECT_EQ(hat()->velocityY(), 0);
    press(600, 400);
    release(x, y);  // released over it, pressed elsewhere
    EXPECT_LT(hat()->velocityY(), 0);
}

TEST_F(Hat, StuckUpOnceTheLastCompanionGoes) {
    enterRoom(true);
    const double t = tapHat();
    runUntil(t + 300);
    ASSERT_TRUE(up());
    scene()->recycle(*actor(kCompanion));
    const double top = hat()->y();
    tapHat();
    advanceMs(1500);
    EXPECT_TRUE(up());
    EXPECT_NEAR(hat()->y(), top, 1e-3);
    // Only `giu` (or `tre`) moves it now.
    hat()->sendEvent("cappelloB", "giu");
    EXPECT_GT(hat()->velocityY(), 0);
}

TEST_F(Hat, WobbleEndsUprightAtY51) {
    enterRoom(true);
    const double t = tapHat();
    runUntil(t + 300);
    ASSERT_TRUE(up());
    hat()->setAngle(17);
    hat()->sendEvent("cappelloB", "tre");
    const double w = nowMs();
    EXPECT_EQ(soundsPlayed(), std::vector<int>{543});
    EXPECT_NEAR(hat()->velocityY(), -5, 1e-6);
    EXPECT_NEAR(hat()->spin(), 50, 1e-3);
    runUntil(w + 100);
    EXPECT_EQ(hat()->velocityY(), 0);
    EXPECT_NEAR(hat()->spin(), -50, 1e-3);
    runUntil(w + 300);
    EXPECT_NEAR(hat()->velocityY(), 5, 1e-6);
    EXPECT_NEAR(hat()->spin(), 50, 1e-3);
    runUntil(w + 400);
    EXPECT_EQ(hat()->velocityY(), 0);
    EXPECT_EQ(hat()->spin(), 0);
    EXPECT_EQ(hat()->angle(), 0);
    EXPECT_EQ(hat()->y(), 51);
    EXPECT_TRUE(up());  // left as it was
    advanceFrames(3);
    EXPECT_EQ(hat()->y(), 51);
}

}  // namespace
