// The office's objects: the desk and the hatch that open 500 ms into the visit after their
// puzzle, the desk's live area and look test, the hot-spot over the hatch, the cabinet that
// opens on the release with the hidden key, and the painting with its beetle and close-up.
#include <gtest/gtest.h>

#include "room_objects_kit.h"

namespace {

using room_objects::RoomFixture;

// Scene numbers. The dial lock and the gods' cards are where the desk and the hot-spot lead.
constexpr int kOffice = 85, kHall = 102, kDialLock = 86, kGodsCards = 87;
// Actor types, used where an object is looked up by number instead of by name.
constexpr int kDesk = 885, kHatch = 887, kHotSpot = 891, kCabinet = 889, kPainting = 994;
constexpr int kCloseUp = 223;

// The desk and the hatch keep their state in a key: 2 while the puzzle is still to be solved, 1
// when it is solved but the object has not opened yet, 0 when open. The cabinet's key knows only 1
// and 0. An object found at 1 by the start of a visit, the painting included, turns to 0 by itself
// after 500 ms; the cabinet waits for its key item instead.
class OfficeObjects : public RoomFixture {};

TEST_F(OfficeObjects, DeskAndHatchOpenHalfASecondIntoTheVisitAfterTheirPuzzle) {
    struct Case {
        int type;
        const char* key;
        int state;
        // The looks on both sides of the 500 ms mark, which differ only for state 1.
        const char* lookAt490;
        const char* lookAt500;
        int keyAt500;
        std::vector<int> sounds;
    };
    // For both objects only state 1 moves: the look changes, the key drops to 0 and sound 379
    // plays. State 2 stays closed and state 0 is open from the start, both silently.
    const std::vector<Case> cases = {
        {kDesk, "puzScrivania", 2, "Animation 0", "Animation 0", 2, {}},
        {kDesk, "puzScrivania", 1, "Animation 0", "Animation 1", 0, {379}},
        {kDesk, "puzScrivania", 0, "Animation 1", "Animation 1", 0, {}},
        {kHatch, "sportDEI", 2, "Animation 0", "Animation 0", 2, {}},
        {kHatch, "sportDEI", 1, "Animation 0", "Animation 1", 0, {379}},
        {kHatch, "sportDEI", 0, "Animation 1", "Animation 1", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.state));
        enter(kOffice, {{c.key, c.state}});
        advanceMs(490);
        EXPECT_EQ(actor(c.type)->animation(), c.lookAt490);
        EXPECT_TRUE(keyIs(c.key, c.state));
        advanceMs(10);
        EXPECT_EQ(actor(c.type)->animation(), c.lookAt500);
        EXPECT_TRUE(keyIs(c.key, c.keyAt500));
        EXPECT_EQ(newSounds(), c.sounds);
        // Another second shows that the opening does not repeat once the key is 0.
        advanceMs(1000);
        EXPECT_EQ(newSounds(), c.sounds);  // once
    }
}

TEST_F(OfficeObjects, SolvedDeskStillLeadsToTheLockWhileItShowsClosed) {
    enter(kOffice, {{"puzScrivania", 1}});
    // Before the 500 ms mark, so the key is still 1 and the desk still looks closed. The press
    // goes by that look, not by whether the puzzle is solved.
    advanceMs(300);
    eng::Actor* desk = actor(kDesk);
    press(desk->x() + 100, desk->y() + 40);
    EXPECT_EQ(switchTarget(), kDialLock);
}

TEST_F(OfficeObjects, DeskLeadsToTheLockOnlyFromItsTopRightAreaWithNothingSelected) {
    struct Case {
        const char* what;
        double dx, dy;  // from the desk's top-left corner
        const char* selection;
        int desk;  // puzScrivania
        bool leads;
    };
    // The live area is more than 47 px from the left edge and strictly between 0 and 82 px from
    // the top. So (48, 1) and (100, 81) lead to the lock, while 47 across, or 0 or 82 down, do
    // not. Besides the place, the selection must be "z" and the desk must show closed.
    const std::vector<Case> cases = {
        {"inside", 100, 40, "z", 2, true},
        {"just right of the margin", 48, 1, "z", 2, true},
        {"on the margin", 47, 40, "z", 2, false},
        {"in the left 47 px", 20, 40, "z", 2, false},
        {"on the top edge", 100, 0, "z", 2, false},
        {"just above the low part", 100, 81, "z", 2, true},
        {"on the low part's edge", 100, 82, "z", 2, false},
        {"low on the desk", 100, 120, "z", 2, false},
        {"last pixel of its width", 299, 40, "z", 2, true},
        {"an item selected", 100, 40, "chiaveSEL", 2, false},
        {"a close-up open", 100, 40, "POPUP", 2, false},
        {"shown open", 100, 40, "z", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(kOffice, {{"puzScrivania", c.desk}});
        advanceFrames(1);
        engine().attributes().set("SELEZ", c.selection);
        eng::Actor* desk = actor(kDesk);
        // Offsets from the desk's own corner keep the cases valid wherever the desk stands.
        press(desk->x() + c.dx, desk->y() + c.dy);
        // A target of 0 means that the press asked for no switch.
        EXPECT_EQ(switchTarget(), c.leads ? kDialLock : 0);
        if (c.leads) {  // black fades of transiction seconds each way
            EXPECT_EQ(engine().switcher().state().outSec, 0.4);
            EXPECT_EQ(engine().switcher().state().inSec, 0.4);
            EXPECT_EQ(engine().switcher().state().outColor, (plat::Color{0, 0, 0, 255}));
        }
    }
}

TEST_F(OfficeObjects, HotSpotIsInvisibleAndLeadsToTheCardsOnlyWhilePlayable) {
    struct Case {
        int sportDEI;
        const char* selection;
        double opacity;
        int target;
    };
    // At 2 the spot has opacity 0 and still takes presses. At 1 and 0 it is drawn at full opacity
    // but leads nowhere, so being seen and being usable go opposite ways.
    for (const Case& c : std::vector<Case>{
             {2, "z", 0, kGodsCards}, {2, "Q1SEL", 0, 0}, {1, "z", 1, 0}, {0, "z", 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.sportDEI) + " " + c.selection);
        enter(kOffice, {{"sportDEI", c.sportDEI}});
        advanceFrames(1);
        EXPECT_EQ(actor(kHotSpot)->opacity(), c.opacity);
        engine().attributes().set("SELEZ", c.selection);
        ASSERT_TRUE(pressActor(kHotSpot));
        EXPECT_EQ(switchTarget(), c.target);
    }
}

TEST_F(OfficeObjects, CabinetOpensOnTheReleaseWithTheHiddenKey) {
    enter(kOffice, {}, {"chiaveNasc"});
    advanceMs(200);
    select("chiaveNascSEL");
    eng::Actor* cabinet = actor(kCabinet);
    // Press and release use the same point, so that the pair counts as a click on the cabinet.
    auto [x, y] = cabinet->hitCenter();
    press(x, y);
    // The press alone does nothing.
    EXPECT_EQ(cabinet->animation(), "Animation 0");
    EXPECT_TRUE(keyIs("anteComo", 1));
    EXPECT_TRUE(newSounds().empty());

    release(x, y);
    // The release does everything at once: it opens the cabinet, sets the key to 0, uses up the
    // hidden key and clears the selection. There is no half-second wait as with the desk.
    EXPECT_EQ(cabinet->animation(), "Animation 1");
    EXPECT_TRUE(keyIs("anteComo", 0));
    EXPECT_FALSE(holds("chiaveNasc"));
    EXPECT_EQ(selez(), "z");
    EXPECT_EQ(newSounds(), (std::vector<int>{379, 184}));  // the cabinet, then the bar's rebuild

    // What it held can be taken now.
    ASSERT_TRUE(pressActor("chiaveCucina"));
    // Q1 lies behind the cabinet and can be taken only since anteComo became 0.
    ASSERT_TRUE(pressActor("Q1"));
    EXPECT_EQ(held(), (std::vector<std::string>{"chiaveCucina", "Q1"}));
}

TEST_F(OfficeObjects, CabinetIgnoresOtherItemsAndStaysOpen) {
    struct Case {
        const char* what;
        int anteComo;
        const char* selection;
    };
    // The last case holds the right item, but the cabinet is already open, so the item must not be
    // used up.
    for (const Case& c : std::vector<Case>{{"nothing selected", 1, "z"},
                                           {"another item", 1, "chiaveSEL"},
                                           {"already open", 0, "chiaveNascSEL"}}) {
        SCOPED_TRACE(c.what);
        enter(kOffice, {{"anteComo", c.anteComo}}, {"chiaveNasc", "chiave"});
        advanceMs(200);
        engine().attributes().set("SELEZ", c.selection);
        // A full click is needed: the cabinet acts on the release, so a press alone would change
        // nothing even if the cabinet wrongly accepted the item.
        ASSERT_TRUE(clickActor(kCabinet));
        EXPECT_TRUE(keyIs("anteComo", c.anteComo));
        // Compared as a whole list, so an item lost or put in another order fails too.
        EXPECT_EQ(held(), (std::vector<std::string>{"chiaveNasc", "chiave"}));
        EXPECT_EQ(selez(), c.selection);
        EXPECT_TRUE(newSounds().empty());
    }
}

TEST_F(OfficeObjects, ClosedContainersHoldTheirItems) {
    struct Case {
        const char* key;
        const char* item;
    };
    for (const Case& c :
         std::vector<Case>{{"puzScrivania", "medCAM1"}, {"sportDEI", "Q2"}, {"anteComo", "Q1"}}) {
        SCOPED_TRACE(c.item);
        enter(kOffice);
        advanceMs(200);
        // The press does reach the item, since it is there under its closed container. Only the
        // taking is refused, which the next two checks tell apart.
        ASSERT_TRUE(pressActor(c.item));
        EXPECT_NE(actor(c.item), nullptr);
        EXPECT_TRUE(held().empty());
    }
}

TEST_F(OfficeObjects, HatchItemsCanBeTakenFromTheMomentItOpens) {
    enter(kOffice, {{"sportDEI", 1}});
    // Between entry and opening the key is still 1, and that is enough to hold the items back.
    advanceMs(300);
    ASSERT_TRUE(pressActor("Q2"));
    EXPECT_TRUE(held().empty());
    // 300 + 200 reaches exactly 500 ms, the moment the hatch opens.
    advanceMs(200);
    ASSERT_TRUE(pressActor("Q2"));
    ASSERT_TRUE(pressActor("chiave"));
    EXPECT_EQ(held(), (std::vector<std::string>{"Q2", "chiave"}));
}

TEST_F(OfficeObjects, PaintingShowsItsStateAndItsCloseUpOnlyAtZero) {
    struct Case {
        int state;
        const char* look;
        bool closeUp;
    };
    // State 1 is left out because it does not last: it turns to 0 half a second into the visit,
    // which a later test follows.
    for (const Case& c : std::vector<Case>{{2, "2", false}, {0, "0", true}}) {
        SCOPED_TRACE(c.state);
        enter(kOffice, {{"QuadroUfficio", c.state}});
        advanceMs(200);
        EXPECT_EQ(actor(kPainting)->animation(), c.look);
        // The close-up script itself is switched off away from state 0, so a press on the painting
        // finds nothing to run.
        EXPECT_EQ(actor(kPainting)->script("POPupOpenB")->enabled(), c.closeUp);
        ASSERT_TRUE(pressActor(kPainting));
        // Fatal, because the lines below use the close-up that was counted here.
        ASSERT_EQ(actors(kCloseUp).size(), c.closeUp ? 1u : 0u);
        if (c.closeUp) {
            EXPECT_EQ(actor(kCloseUp)->animation(), "QuadroUfficio");
            EXPECT_EQ(selez(), "POPUP");
        }
    }
}

TEST_F(OfficeObjects, PaintingTakesTheBeetleAndOpensItsCloseUpHalfASecondLater) {
    enter(kOffice, {}, {"scarared"});
    advanceMs(200);
    select("scararedSEL");
    ASSERT_TRUE(pressActor(kPainting));
    EXPECT_TRUE(keyIs("QuadroUfficio", 1));
    EXPECT_EQ(actor(kPainting)->animation(), "1");
    EXPECT_FALSE(holds("scarared"));
    EXPECT_EQ(selez(), "z");
    // Sound 736 is the painting's own; 184 is the item bar rebuilt without the beetle, as with the
    // cabinet's key.
    EXPECT_EQ(newSounds(), (std::vector<int>{736, 184}));
    EXPECT_TRUE(actors(kCloseUp).empty());  // the same press opens nothing

    advanceMs(300);
    // Still inside the half second: the key is 1 and a press opens nothing.
    ASSERT_TRUE(pressActor(kPainting));
    EXPECT_TRUE(actors(kCloseUp).empty());

    // 300 + 200 = 500 ms after the beetle, when the key drops to 0 and the close-up becomes
    // available.
    advanceMs(200);
    EXPECT_TRUE(keyIs("QuadroUfficio", 0));
    EXPECT_EQ(actor(kPainting)->animation(), "0");
    ASSERT_TRUE(pressActor(kPainting));
    ASSERT_EQ(actors(kCloseUp).size(), 1u);
    EXPECT_EQ(actor(kCloseUp)->animation(), "QuadroUfficio");
    // One close-up at a time.
    engine().attributes().set("SELEZ", "z");
    // With the selection back at "z", a refused press cannot be put down to "POPUP" being
    // selected: the close-up already open is what prevents a second one.
    ASSERT_TRUE(pressActor(kPainting));
    EXPECT_EQ(actors(kCloseUp).size(), 1u);
}

TEST_F(OfficeObjects, PaintingTakesTheBeetleInAnyState) {
    // The beetle is used up even at 0, when the painting is already finished.
    for (int state : {2, 1, 0}) {
        SCOPED_TRACE(state);
        enter(kOffice, {{"QuadroUfficio", state}}, {"scarared"});
        advanceMs(200);
        select("scararedSEL");
        ASSERT_TRUE(pressActor(kPainting));
        EXPECT_FALSE(holds("scarared"));
        // Only the first sound is checked, so whatever follows it may differ between the states.
        EXPECT_EQ(newSounds().front(), 736);
    }
}

// Left within the half second after the beetle, the painting finishes on the next visit.
TEST_F(OfficeObjects, PaintingLeftAtOneOpensHalfASecondIntoTheNextVisit) {
    enter(kOffice, {}, {"scarared"});
    advanceMs(200);
    select("scararedSEL");
    ASSERT_TRUE(pressActor(kPainting));
    // Leaves 200 ms before the change was due.
    advanceMs(300);
    reenter(kHall);
    advanceMs(1000);
    // A whole second in the hall has not finished the change, so the wait does not go on outside
    // the office.
    ASSERT_TRUE(keyIs("QuadroUfficio", 1));

    reenter(kOffice);
    EXPECT_EQ(actor(kPainting)->animation(), "1");
    // The wait starts over with the visit: the 300 ms from before do not count, and at 490 ms the
    // painting is still at 1.
    advanceMs(490);
    ASSERT_TRUE(pressActor(kPainting));
    EXPECT_TRUE(actors(kCloseUp).empty());
    advanceMs(10);
    EXPECT_TRUE(keyIs("QuadroUfficio", 0));
    EXPECT_EQ(actor(kPainting)->animation(), "0");
    ASSERT_TRUE(pressActor(kPainting));
    ASSERT_EQ(actors(kCloseUp).size(), 1u);
    EXPECT_EQ(actor(kCloseUp)->animation(), "QuadroUfficio");
}

}  // namespace
