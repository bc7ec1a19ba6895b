// The red beetle in the hall on its own scene data at a new game: the hop from spot to spot,
// the 200 ms in which no spot takes a press, the catch at the fourth spot with its caption,
// the selection, and later visits before and after the catch.
#include <gtest/gtest.h>

#include "closeups_kit.h"
#include "engine/text_assets.h"

namespace {

using closeups_kit::PuzzleFixture;

constexpr int kHall = 102, kOffice = 85;

class Beetle : public PuzzleFixture {
  protected:
    eng::Actor* spot(int num) { return actorWith("scarared", "scaraB", "num", eng::Value(num)); }
    bool visible(int num) { return attrOf(spot(num), "scaraB", "visible").boolean(); }
    // The beetle is shown at `num` alone.
    void expectAt(int num) {
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE("spot " + std::to_string(n));
            EXPECT_EQ(visible(n), n == num);
            EXPECT_EQ(spot(n)->opacity(), n == num ? 1 : 0);
            EXPECT_EQ(attrOf(spot(n), "scaraB", "current").number(), num);
        }
    }
    // A press on the spot, then the hop's 200 ms and the fade-in.
    void chase(int num) {
        clickOn(spot(num));
        advanceMs(400);
    }
};

TEST_F(Beetle, ItShowsAtTheFirstSpot) {
    enter(kHall);
    ASSERT_EQ(actors("scarared").size(), 4u);
    expectAt(1);
}

TEST_F(Beetle, APressMovesItToTheNextSpot) {
    enter(kHall);
    clickOn(spot(1));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{1025});
    EXPECT_FALSE(visible(1));
    EXPECT_GT(spot(1)->opacity(), 0) << "fading out over 0.2 s";
    EXPECT_EQ(attrOf(spot(1), "scaraB", "current").number(), 2);

    // Until the next spot shows, no spot takes a press.
    forgetSounds();
    clickOn(spot(2));
    clickOn(spot(1));
    EXPECT_TRUE(soundsPlayed().empty());

    advanceMs(200);
    EXPECT_EQ(spot(1)->opacity(), 0);
    EXPECT_TRUE(visible(2));
    EXPECT_LT(spot(2)->opacity(), 1) << "fading in";
    EXPECT_EQ(attrOf(spot(3), "scaraB", "current").number(), 2);

    // A spot fading in takes a press at once.
    clickOn(spot(2));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{1025});
}

TEST_F(Beetle, TheFourthPressCatchesItIntoTheInventory) {
    hold({"chiave"});
    enter(kHall);
    chase(1);
    expectAt(2);
    chase(2);
    expectAt(3);
    chase(3);
    expectAt(4);
    forgetSounds();
    clickOn(spot(4));
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{1025, 184}));
    EXPECT_EQ(objMap("scarared").number(), 0);
    EXPECT_TRUE(objMap("scarared").isNumber());
    EXPECT_EQ(held(), (std::vector<std::string>{"chiave", "scarared"}));
    const std::string names = engine().readText("ENobjtollard.txt");
    EXPECT_EQ(scene()->getAttribute("invB", "TXT").text(), eng::row(names, 4))
        << "the caption names it";
    EXPECT_TRUE(actors("scarared").empty());
    advanceMs(400);
    EXPECT_EQ(held(), (std::vector<std::string>{"chiave", "scarared"})) << "exactly once";

    enter(kOffice);
    enter(kHall);
    EXPECT_TRUE(actors("scarared").empty()) << "gone on every later visit";
}

TEST_F(Beetle, WithAnItemSelectedItDoesNotMove) {
    hold({"chiave"});
    enter(kHall);
    select("chiaveSEL");
    clickOn(spot(1));
    EXPECT_TRUE(soundsPlayed().empty());
    advanceMs(300);
    expectAt(1);
}

TEST_F(Beetle, UntilCaughtEveryVisitStartsAtTheFirstSpot) {
    enter(kHall);
    chase(1);
    chase(2);
    enter(kOffice);
    enter(kHall);
    expectAt(1);
    EXPECT_TRUE(objMap("scarared").looseEquals(1));
}

}  // namespace
