// The kitchen's objects: the hatch that rises half a second into the visit after the plates,
// the manhole that the crowbar lifts and shrinks over 0.4 s, what each of them uncovers, and
// the intro copy of the kitchen.
#include <gtest/gtest.h>

#include "room_objects_kit.h"

namespace {

using room_objects::RoomFixture;

constexpr int kKitchen = 93, kKitchenIntro = 106;
constexpr int kHatch = 927, kManhole = 929;

class KitchenObjects : public RoomFixture {};

TEST_F(KitchenObjects, HatchRisesHalfASecondIntoTheVisitAfterThePlates) {
    enter(kKitchen, {{"portelloCucina", 1}});
    advanceMs(490);
    EXPECT_EQ(actor(kHatch)->y(), 89);
    EXPECT_TRUE(keyIs("portelloCucina", 1));
    // The note behind it cannot be taken yet.
    ASSERT_TRUE(pressActor("fogliettoCucina"));
    EXPECT_TRUE(held().empty());

    advanceMs(10);
    EXPECT_TRUE(keyIs("portelloCucina", 0));
    EXPECT_EQ(newSounds(), std::vector<int>{736});
    advanceMs(250);
    EXPECT_GT(actor(kHatch)->y(), 55);  // on its way up
    EXPECT_LT(actor(kHatch)->y(), 85);
    advanceMs(250);
    // The rise ends about where a later visit puts it.
    EXPECT_NEAR(actor(kHatch)->y(), 50, 2);
    const double top = actor(kHatch)->y();
    advanceMs(1000);
    EXPECT_EQ(actor(kHatch)->y(), top);
    EXPECT_EQ(newSounds(), std::vector<int>{736});

    reenter(kKitchen);
    EXPECT_EQ(actor(kHatch)->y(), 50);
    advanceMs(1000);
    EXPECT_EQ(actor(kHatch)->y(), 50);
    EXPECT_TRUE(newSounds().empty());
    ASSERT_TRUE(pressActor("fogliettoCucina"));
    EXPECT_EQ(held(), std::vector<std::string>{"fogliettoCucina"});
}

TEST_F(KitchenObjects, ClosedHatchStaysDownWhileThePlatesArePlayable) {
    enter(kKitchen);
    advanceMs(1500);
    EXPECT_EQ(actor(kHatch)->y(), 89);
    EXPECT_TRUE(keyIs("portelloCucina", 2));
    EXPECT_TRUE(newSounds().empty());
}

TEST_F(KitchenObjects, CrowbarLiftsTheManholeAndTheSoldierCanBeTakenWhenItIsUp) {
    enter(kKitchen, {}, {"piedePorco", "chiave"});
    advanceMs(200);
    select("piedePorcoSEL");
    ASSERT_TRUE(pressActor(kManhole));
    EXPECT_EQ(newSounds(), (std::vector<int>{858, 184}));
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
    EXPECT_EQ(selez(), "z");

    // During the rise the crowbar is gone but the lid still holds the soldier.
    advanceMs(200);
    EXPECT_TRUE(keyIs("tombino", 1));
    EXPECT_NEAR(actor(kManhole)->scaleX(), 0.9, 0.03);
    EXPECT_LT(actor(kManhole)->y(), 313);
    ASSERT_TRUE(pressActor("soldatino2"));
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});

    advanceMs(200);
    EXPECT_TRUE(keyIs("tombino", 0));
    EXPECT_NEAR(actor(kManhole)->y(), 282, 2);
    EXPECT_DOUBLE_EQ(actor(kManhole)->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(actor(kManhole)->scaleY(), 0.8);
    const double top = actor(kManhole)->y();
    advanceMs(500);
    EXPECT_EQ(actor(kManhole)->y(), top);

    ASSERT_TRUE(pressActor("soldatino2"));
    EXPECT_EQ(held(), (std::vector<std::string>{"chiave", "soldatino2"}));

    reenter(kKitchen);
    EXPECT_EQ(actor(kManhole)->y(), 282);
    EXPECT_EQ(actor(kManhole)->scaleX(), 0.8);
    EXPECT_EQ(actor("soldatino2"), nullptr);  // taken
}

TEST_F(KitchenObjects, ManholeAnswersOnlyTheCrowbar) {
    for (const char* sel : {"z", "coltelloCucinaSEL", "chiaveSEL", "POPUP"}) {
        SCOPED_TRACE(sel);
        enter(kKitchen, {}, {"piedePorco", "coltelloCucina", "chiave"});
        advanceMs(200);
        engine().attributes().set("SELEZ", sel);
        ASSERT_TRUE(pressActor(kManhole));
        advanceMs(600);
        EXPECT_TRUE(keyIs("tombino", 1));
        EXPECT_EQ(actor(kManhole)->y(), 313);
        EXPECT_EQ(actor(kManhole)->scaleX(), 1);
        EXPECT_EQ(held().size(), 3u);
        EXPECT_TRUE(newSounds().empty());
    }
}

// Only the items under the objects wait for them.
TEST_F(KitchenObjects, KnifeAndPictureLieFreeWhileTheOthersAreCovered) {
    enter(kKitchen);
    advanceMs(200);
    for (const char* item : {"fogliettoCucina", "soldatino2", "coltelloCucina", "Q4"})
        ASSERT_TRUE(pressActor(item));
    EXPECT_EQ(held(), (std::vector<std::string>{"coltelloCucina", "Q4"}));
}

TEST_F(KitchenObjects, IntroCopyShowsBothClosed) {
    enter(kKitchenIntro);
    engine().attributes().set("SELEZ", "z");
    ASSERT_TRUE(pressActor(kManhole));
    advanceMs(1500);
    EXPECT_EQ(actor(kHatch)->y(), 89);
    EXPECT_EQ(actor(kManhole)->y(), 313);
    EXPECT_TRUE(keyIs("tombino", 1));
    EXPECT_TRUE(keyIs("portelloCucina", 2));
}

}  // namespace
