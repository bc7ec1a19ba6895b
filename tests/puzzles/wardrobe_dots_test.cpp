// The wardrobe dots of the murder room on their own scene data at a new game: the flip, the
// pattern that opens the wardrobe and half a second later shows it and takes the dots away,
// presses during that wait, the selection, the intro copy where the dots only look, and later
// visits.
#include <gtest/gtest.h>

#include "closeups_kit.h"

namespace {

using closeups_kit::PuzzleFixture;

constexpr int kMurderRoom = 88, kHall = 102, kIntro = 107;
// The dots that must show "up"; all start "do".
constexpr int kUp[] = {1, 5, 6, 10, 11, 12};

class WardrobeDots : public PuzzleFixture {
  protected:
    eng::Actor* dot(int num) { return actorWith("armadioDOT", "arDOTB", "num", eng::Value(num)); }
    void flip(int num) { clickOn(dot(num)); }
    eng::Actor* wardrobe() { return actor("armadioAP"); }
};

TEST_F(WardrobeDots, APressFlipsADotBetweenDownAndUp) {
    enter(kMurderRoom);
    for (eng::Actor* d : actors("armadioDOT")) EXPECT_EQ(d->animation(), "do");
    for (const char* side : {"up", "do", "up"}) {
        forgetSounds();
        flip(7);
        EXPECT_EQ(dot(7)->animation(), side);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    }
}

TEST_F(WardrobeDots, ThePatternOpensTheWardrobeAndTheDotsGoHalfASecondLater) {
    enter(kMurderRoom);
    ASSERT_EQ(wardrobe()->opacity(), 0) << "closed: the open wardrobe is hidden";
    flip(2);
    flip(2);  // a detour: any path to the pattern counts
    for (int num : kUp) {
        if (num == 12) break;
        flip(num);
    }
    EXPECT_TRUE(objMap("armadioAP").looseEquals(1));
    EXPECT_EQ(attrOf(dot(11), "arDOTB", "counter").number(), 11) << "counted by the dot pressed";

    forgetSounds();
    flip(12);
    EXPECT_EQ(attrOf(dot(12), "arDOTB", "counter").number(), 12);
    EXPECT_EQ(objMap("armadioAP").number(), 0);
    EXPECT_TRUE(objMap("armadioAP").isNumber());
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});

    // Nothing tests the open wardrobe meanwhile: a dot still flips and clicks.
    forgetSounds();
    flip(3);
    EXPECT_EQ(dot(3)->animation(), "up");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(wardrobe()->opacity(), 0);

    advanceMs(470);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 379}));
    EXPECT_EQ(wardrobe()->opacity(), 1);
    EXPECT_TRUE(actors("armadioDOT").empty());

    enter(kHall);
    enter(kMurderRoom);
    EXPECT_TRUE(actors("armadioDOT").empty()) << "gone on every later visit";
    EXPECT_EQ(wardrobe()->opacity(), 1);
}

TEST_F(WardrobeDots, WithAnItemSelectedTheDotsDoNotFlip) {
    hold({"chiave"});
    enter(kMurderRoom);
    select("chiaveSEL");
    flip(1);
    EXPECT_EQ(dot(1)->animation(), "do");
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(WardrobeDots, DotSidesAreNotKeptBetweenVisits) {
    enter(kMurderRoom);
    for (int num : kUp)
        if (num != 12) flip(num);
    enter(kHall);
    enter(kMurderRoom);
    flip(12);
    EXPECT_TRUE(objMap("armadioAP").looseEquals(1));
    EXPECT_EQ(dot(1)->animation(), "do");
}

TEST_F(WardrobeDots, InTheIntroCopyTheDotsOnlyLook) {
    for (const eng::Value& key : {eng::Value(1), eng::Value(0)}) {
        SCOPED_TRACE("armadioAP " + key.text());
        setObjMap("armadioAP", key);
        enter(kIntro);
        EXPECT_EQ(actors("armadioDOT").size(), 12u);
        for (int num : kUp) flip(num);
        EXPECT_EQ(dot(1)->animation(), "do");
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_TRUE(objMap("armadioAP").looseEquals(key));
    }
}

}  // namespace
