// The small objects of the boy's room, the corridor and the murder room: the desk's choice of
// drawer behaviour, the stool that passes presses on to the boy, the picture frame that counts
// the four pieces, the corridor hatch over the tiles, and the open wardrobe.
#include <gtest/gtest.h>

#include "room_objects_kit.h"

namespace {

using room_objects::RoomFixture;
using room_objects::StandInLog;

// Scene numbers, as switchTarget() reports them; it gives 0 while no change of scene is under way.
constexpr int kBoyRoom = 95, kCorridor = 89, kMurderRoom = 88, kMurderIntro = 107, kTiles = 96;
constexpr int kDesk = 682, kStool = 939, kFrame = 992, kCorridorHatch = 978, kWardrobe = 990;

class BoyRoomObjects : public RoomFixture {};

TEST_F(BoyRoomObjects, DeskLeavesOnlyThisEpisodesDrawerWorking) {
    struct Case {
        const char* episode;
        bool letterLock, drawerCode;
    };
    for (const Case& c : std::vector<Case>{{"tollard", true, false}, {"pellovin", false, true}}) {
        SCOPED_TRACE(c.episode);
        StandInLog lock, drawer;
        standIn("scrivaTollardB", lock, {}, "1");
        // The sibling drawer asks for the look named by its own key, which this episode never
        // sets, so for a look the desk does not have.
        standIn("cassettoB", drawer, {}, "null");
        enter(kBoyRoom);
        engine().attributes().set("quenmar", c.episode);
        reenter(kBoyRoom);
        eng::Actor* desk = actor(kDesk);
        ASSERT_NE(desk, nullptr);
        // The sheet runs first; both start up all the same, the switched-off one already off.
        EXPECT_EQ(lock.inits, 2);
        EXPECT_EQ(drawer.inits, 2);
        EXPECT_EQ(lock.enabledAtInit, c.letterLock);
        EXPECT_EQ(drawer.enabledAtInit, c.drawerCode);
        EXPECT_EQ(desk->script("scrivaTollardB")->enabled(), c.letterLock);
        EXPECT_EQ(desk->script("cassettoB")->enabled(), c.drawerCode);
        EXPECT_EQ(desk->animation(), "1");  // "null" kept the letter lock's look
        // Cleared so that the counts below come from the press alone and not from the two starts.
        lock.presses = drawer.presses = lock.draws = drawer.draws = 0;
        engine().attributes().set("SELEZ", "z");
        ASSERT_TRUE(pressActor(kDesk));
        EXPECT_EQ(lock.presses, c.letterLock ? 1 : 0);
        EXPECT_EQ(drawer.presses, c.drawerCode ? 1 : 0);
        EXPECT_EQ(lock.draws > 0, c.letterLock);
        EXPECT_EQ(drawer.draws > 0, c.drawerCode);
    }
}

TEST_F(BoyRoomObjects, StoolPassesEveryPressOnToTheBoy) {
    enter(kBoyRoom, {}, {"chiave"});
    advanceMs(200);
    int presses = 0;
    for (const char* sel : {"z", "chiaveSEL", "POPUP", "TEXT"}) {
        SCOPED_TRACE(sel);
        engine().attributes().set("SELEZ", sel);
        markSounds();
        ASSERT_TRUE(pressActor(kStool));
        ++presses;
        // The list grows over the whole loop, so its size shows exactly one click for each press,
        // even with POPUP or TEXT as the selection; the stool itself leaves selection, sounds and
        // items alone.
        EXPECT_EQ(boy.events.size(), size_t(presses));
        EXPECT_EQ(boy.events.back(), "click");
        EXPECT_EQ(selez(), sel);
        EXPECT_TRUE(newSounds().empty());
    }
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
}

// The look is the number of pieces still missing, not the number of a piece: Q3 first takes it
// from 4 to 3, then Q1 to 2, Q4 to 1 and Q2 to 0.
TEST_F(BoyRoomObjects, FrameTakesThePiecesInAnyOrder) {
    enter(kBoyRoom, {}, {"Q1", "Q2", "Q3", "Q4"});
    advanceMs(200);
    eng::Actor* frame = actor(kFrame);
    EXPECT_EQ(frame->animation(), "4");
    const std::vector<std::pair<const char*, const char*>> steps = {
        {"Q3", "3"}, {"Q1", "2"}, {"Q4", "1"}, {"Q2", "0"}};
    for (const auto& [piece, look] : steps) {
        SCOPED_TRACE(piece);
        select(std::string(piece) + "SEL");
        markSounds();
        ASSERT_TRUE(pressActor(kFrame));
        EXPECT_EQ(frame->animation(), look);
        // Kept as text from the first piece on.
        EXPECT_TRUE(objMap("quadroCUBI").isText());
        EXPECT_EQ(objMap("quadroCUBI").text(), look);
        EXPECT_FALSE(holds(piece));
        EXPECT_EQ(selez(), "z");
        EXPECT_EQ(newSounds(), std::vector<int>{184});
    }
    EXPECT_TRUE(held().empty());
    // The look must come back from the key quadroCUBI on a new visit; one held by the actor alone
    // would be lost.
    reenter(kBoyRoom);
    EXPECT_EQ(actor(kFrame)->animation(), "0");
}

TEST_F(BoyRoomObjects, FrameIgnoresNothingSelectedAndOtherItems) {
    for (const char* sel : {"z", "chiaveSEL", "medCAM1SEL", "POPUP"}) {
        SCOPED_TRACE(sel);
        // Two pieces are still missing and Q1 is held but not selected, so a frame that looked at
        // the held items and not at the selection would drop to 1 here.
        enter(kBoyRoom, {{"quadroCUBI", "2"}}, {"chiave", "medCAM1", "Q1"});
        advanceMs(200);
        EXPECT_EQ(actor(kFrame)->animation(), "2");
        engine().attributes().set("SELEZ", sel);
        ASSERT_TRUE(pressActor(kFrame));
        EXPECT_EQ(objMap("quadroCUBI").text(), "2");
        EXPECT_EQ(held().size(), 3u);
        EXPECT_TRUE(newSounds().empty());
    }
}

// PUZcorr2SPORT is 2 while the hatch is closed and 0 once it is open; the 1 in between, tiles
// solved but hatch still shut, has its own test below. Only a press with nothing selected (z) on
// the closed hatch leads to the tiles.
TEST_F(BoyRoomObjects, CorridorHatchLeadsToTheTilesWhileClosedAndOpensAfterThem) {
    struct Case {
        int state;
        const char* selection;
        int target;
    };
    for (const Case& c : std::vector<Case>{
             {2, "z", kTiles}, {2, "chiaveNascSEL", 0}, {2, "POPUP", 0}, {0, "z", 0}}) {
        SCOPED_TRACE(std::to_string(c.state) + " " + c.selection);
        enter(kCorridor, {{"PUZcorr2SPORT", c.state}});
        advanceMs(200);
        EXPECT_EQ(actor(kCorridorHatch)->animation(), c.state == 0 ? "Animation 1" : "Animation 0");
        engine().attributes().set("SELEZ", c.selection);
        ASSERT_TRUE(pressActor(kCorridorHatch));
        EXPECT_EQ(switchTarget(), c.target);
    }
}

TEST_F(BoyRoomObjects, CorridorHatchOpensHalfASecondIntoTheVisitAfterTheTiles) {
    enter(kCorridor, {{"PUZcorr2SPORT", 1}});
    advanceMs(300);
    ASSERT_TRUE(pressActor(kCorridorHatch));  // the tiles are solved: no way in
    EXPECT_EQ(switchTarget(), 0);
    // The glass eye behind it waits.
    ASSERT_TRUE(pressActor("occhioAlce"));
    EXPECT_TRUE(held().empty());
    // The delay counts from the start of the scene, not from the presses at 300 ms. Checking one
    // frame before and then at 500 ms pins the opening to its frame.
    runUntilJustBefore(sceneStartMs() + 500);
    EXPECT_EQ(actor(kCorridorHatch)->animation(), "Animation 0");
    EXPECT_TRUE(newSounds().empty());
    runUntil(sceneStartMs() + 500);
    EXPECT_EQ(actor(kCorridorHatch)->animation(), "Animation 1");
    EXPECT_TRUE(keyIs("PUZcorr2SPORT", 0));
    EXPECT_EQ(newSounds(), std::vector<int>{379});
    // The same press that gave nothing at 300 ms now gives the item, so it is the open hatch that
    // frees it.
    ASSERT_TRUE(pressActor("occhioAlce"));
    EXPECT_EQ(held(), std::vector<std::string>{"occhioAlce"});

    reenter(kCorridor);
    EXPECT_EQ(actor(kCorridorHatch)->animation(), "Animation 1");
    // 1000 ms runs past the 500 ms mark, so a hatch that opened again would be heard.
    advanceMs(1000);
    EXPECT_TRUE(newSounds().empty());
}

TEST_F(BoyRoomObjects, OpenWardrobeIsHiddenUntilTheDotsAreSolved) {
    struct Case {
        int scene;
        eng::Value armadioAP;
        double opacity;
    };
    for (const Case& c : std::vector<Case>{{kMurderRoom, 1, 0},
                                           {kMurderRoom, "1", 0},
                                           {kMurderRoom, 0, 1},
                                           {kMurderIntro, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + c.armadioAP.text());
        enter(c.scene, {{"armadioAP", c.armadioAP}});
        // The actor is there in both states and keeps its place; opacity alone hides it. The key
        // hides it at 1, as a number or as text, and shows it at 0.
        ASSERT_NE(actor(kWardrobe), nullptr);
        EXPECT_EQ(actor(kWardrobe)->opacity(), c.opacity);
        EXPECT_EQ(actor(kWardrobe)->x(), 220);
        EXPECT_EQ(actor(kWardrobe)->y(), 60);
    }
}

}  // namespace
