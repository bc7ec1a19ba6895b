// The boy's plot in his room and the card deck in the music room: every step of the key
// `tollard` from 8 to -1, the lines he says, the items he gives and takes, and the delayed gifts
// kept in `pendingGifts` when the room is left before they arrive.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/item_captions.h"
#include "plot_kit.h"

namespace {

// Plays short stretches of the story on a simulated clock and checks what they leave in the
// engine: the key, the held items, the shown line, the owed gifts and the scene asked for. A test
// sets up a room with the key already at the step it needs, presses or taps, then stops just
// before a deadline and again on it, so a delay is pinned from both sides. Delays that follow a
// press count from the time pressBoy returns, while those that follow an entry count from the
// scene's start. enterRoom and enterMusicRoom lay down new state, whereas goTo carries the current
// state into the next room.
constexpr const char* kBoy = "tollardB";

class Boy : public plot_kit::PlotFixture {
  protected:
    // Looks the actor up again on each call, so a test that changes rooms does not hold on to a
    // pointer from the room it left.
    eng::Actor* boy() const { return actor("tollard"); }
    // A press on the boy and its release; returns the time of the press's frame.
    double pressBoy() {
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void
        // and this one returns the time.
        EXPECT_TRUE(pressActor("tollard"));
        // Taken between press and release, so deadlines such as t + 700 are measured from the
        // press.
        const double t = nowMs();
        auto [x, y] = boy()->hitCenter();
        release(x, y);
        return t;
    }
    // Starts at any step of the plot without playing the earlier ones. The items replace what was
    // held before, so a loop can call this once per case and still compare the whole inventory.
    void enterRoom(double key, const std::vector<std::string>& items = {},
                   const std::string& selez = "z") {
        enter("stanzaTollard", {{"tollard", eng::Value(key)}, {"load", eng::Value(1)}}, items,
              {{"SELEZ", eng::Value(selez)}});
    }
    // Selects a held item as a press on its slot does.
    void select(const std::string& item) { engine().attributes().set("SELEZ", item + "SEL"); }
    // Gives 0 for an item not held and 2 for one given twice, so comparing with 1 also catches a
    // gift that arrives again.
    long count(const std::string& item) const {
        // A single copy supplies both iterators. Two calls to held() could yield iterators into
        // two different vectors, which std::count must not be given.
        const auto inv = held();
        return std::count(inv.begin(), inv.end(), item);
    }
    // Null while no close-up is open, which some tests expect; the others assert that it is not
    // null before they read its animation or position.
    eng::Actor* closeUp() const { return actor("closeUpPOP"); }
    // The caption the bar shows for an item.
    std::string caption(const std::string& item) {
        // The expected caption is read from the game's own text, so rewording an item does not
        // break the tests. An item without a row fails the check by name, and value_or(0) lets the
        // function still return a string.
        auto row = core::captionRow("tollard", item);
        EXPECT_TRUE(row.has_value()) << item;
        return eng::row(engine().readText("ENobjtollard.txt"), row.value_or(0));
    }
};

TEST_F(Boy, FirstPressInvitesTheSecondStartsTicTacToe700MsLater) {
    enterRoom(8, {}, "z");
    advanceMs(300);
    pressBoy();
    // With the two checks in the other order, one press would turn 8 into 7 and then match 7 as
    // well, starting the game without the invitation.
    EXPECT_EQ(key("tollard").number(), 7) << "7 is tested before 8 is changed";
    EXPECT_EQ(shownText(), storyRow(6));
    EXPECT_EQ(box("startX").number(), 416);
    EXPECT_EQ(box("startY").number(), 32);
    EXPECT_EQ(box("spazioDISP").number(), 564);
    EXPECT_EQ(box("FONT").number(), 457);
    // More than twice the 700 ms delay, so a switch wrongly scheduled by the first press would
    // have shown by now.
    advanceMs(1500);
    EXPECT_EQ(switchTarget(), 0);
    // Under the invitation's text: the presses at 8 and 7 look at no selection.
    ASSERT_EQ(selez(), "TEXT");
    const double t = pressBoy();
    EXPECT_EQ(shownText(), storyRow(7));
    runJustBefore(t + 700);
    EXPECT_EQ(switchTarget(), 0);
    runUntil(t + 700);
    EXPECT_EQ(switchTarget(), 97);
    EXPECT_DOUBLE_EQ(engine().switcher().state().outSec, 0.4);
    EXPECT_EQ(key("tollard").number(), 7) << "the game writes the result";
}

TEST_F(Boy, AfterADrawOrHisWinOnePressHidesTheLineAndTheNextStartsAGame) {
    struct Case {
        double key;
        long row;
    };
    // Key 6 must bring row 8 and key 5 row 9; from the first press on, both follow the same path
    // through 7.
    for (const Case& c : {Case{6, 8}, Case{5, 9}}) {
        SCOPED_TRACE(c.key);
        enterRoom(c.key);
        // The line is due 200 ms into the scene. This stops on the frame before, and the single
        // frame run afterwards reaches it.
        runJustBeforeSceneMs(200);
        EXPECT_FALSE(boxShown());
        advanceFrames(1);
        EXPECT_EQ(shownText(), storyRow(c.row));
        EXPECT_EQ(key("tollard").number(), c.key) << "the line leaves the key";
        advanceMs(500);
        pressBoy();
        EXPECT_FALSE(boxShown()) << "one press hides the line";
        EXPECT_EQ(key("tollard").number(), 7);
        // Outlasts the 700 ms start delay, proving that the press which hid the line did not also
        // start a game even though it set the key to 7.
        advanceMs(2000);
        EXPECT_EQ(switchTarget(), 0);
        pressBoy();
        EXPECT_EQ(shownText(), storyRow(7));
        advanceMs(700);
        EXPECT_EQ(switchTarget(), 97);
    }
}

TEST_F(Boy, APressBeforeTheResultLineSetsSevenAndTheLineNeverComes) {
    for (double k : {6.0, 5.0}) {
        SCOPED_TRACE(k);
        enterRoom(k);
        // The press lands at 100 ms, ahead of the line due at 200 ms. The check some 500 ms later
        // comes well after that moment, so a line that was merely late would be seen.
        advanceMs(100);
        pressBoy();
        EXPECT_EQ(key("tollard").number(), 7);
        advanceMs(500);
        EXPECT_FALSE(boxShown());
    }
}

TEST_F(Boy, TheFathersWinIsRewardedWithTheClue3SecondsAfterTheLine) {
    enterRoom(4, {"chiave"});
    runUntilSceneMs(200);
    EXPECT_EQ(shownText(), storyRow(10));
    // The line came at 200 ms and the reward follows 3000 ms later, at 3200. Until then the key
    // stays at 4, which is what lets an interrupted visit be repeated.
    runJustBeforeSceneMs(3200);
    EXPECT_EQ(key("tollard").number(), 4);
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(closeUp(), nullptr);
    runUntilSceneMs(3200);
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(key("tollard").number(), 3);
    EXPECT_EQ(held(), (std::vector<std::string>{"chiave", "indizioDEI"}));
    ASSERT_NE(closeUp(), nullptr);
    EXPECT_EQ(closeUp()->animation(), "indizioDEI");
    EXPECT_EQ(closeUp()->x(), 134);
    EXPECT_EQ(closeUp()->y(), 38);
    EXPECT_EQ(selez(), "POPUP");
    EXPECT_EQ(scene()->getAttribute("invB", "TXT").text(), caption("indizioDEI"));
    EXPECT_TRUE(std::ranges::count(soundsPlayed(), 184) >= 1) << "the bar is rebuilt";
    // The bar's slots are rebuilt after the close-up, so the new slot is the last actor.
    EXPECT_EQ(actors(182).back()->animation(), "indizioDEI");
}

TEST_F(Boy, LeavingBeforeTheClueKeepsFourAndTheNextVisitGivesIt) {
    enterRoom(4);
    // Leaves 50 ms before the clue is due. This clue is owed through the key itself: still at 4,
    // it makes the next visit play the line and the 3 s wait again from the start.
    runUntilSceneMs(3150);
    goTo("cucinaSCENE");
    advanceMs(4000);
    EXPECT_EQ(key("tollard").number(), 4);
    EXPECT_EQ(count("indizioDEI"), 0);
    goTo("stanzaTollard");
    runUntilSceneMs(200);
    EXPECT_EQ(shownText(), storyRow(10));
    runUntilSceneMs(3200);
    EXPECT_EQ(key("tollard").number(), 3);
    EXPECT_EQ(count("indizioDEI"), 1);
}

TEST_F(Boy, AtThreeWithoutASoldierHeRemindsTheFatherFor3Seconds) {
    enterRoom(3, {"chiave"}, "z");
    advanceMs(300);
    const double first = pressBoy();
    EXPECT_EQ(shownText(), storyRow(21));
    EXPECT_EQ(key("tollard").number(), 3);
    // A second press a second later shows it again; the first press's stop hides it 2 s on.
    runUntil(first + 1000);
    select("chiave");
    pressBoy();
    EXPECT_TRUE(boxShown()) << "any other selection counts as none";
    runJustBefore(first + 3000);
    EXPECT_TRUE(boxShown());
    runUntil(first + 3000);
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
    EXPECT_EQ(key("tollard").number(), 3);
}

TEST_F(Boy, TheFirstSoldierAtThreeBringsThePianoClue4SecondsLater) {
    enterRoom(3, {"chiave", "soldatino"});
    advanceMs(300);
    select("soldatino");
    const double t = pressBoy();
    EXPECT_EQ(key("tollard").number(), 2);
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"}) << "handed over";
    // The reminder belongs to key 3. The hand-over has already set 2 when that is tested, so the
    // same press shows the thanks and not the reminder too.
    EXPECT_EQ(shownText(), storyRow(12)) << "not row 21: the key had moved on";
    // The debt is noted at the press, 4 s before the item arrives, so leaving in between does not
    // lose it. It is struck off on delivery, or the next visit would give the clue again.
    EXPECT_EQ(pending(), std::vector<std::string>{"seqPiano"});
    runJustBefore(t + 4000);
    EXPECT_EQ(count("seqPiano"), 0);
    runUntil(t + 4000);
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(held(), (std::vector<std::string>{"chiave", "seqPiano"}));
    ASSERT_NE(closeUp(), nullptr);
    EXPECT_EQ(closeUp()->animation(), "seqPiano");
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(boy()->opacity(), 1) << "he stays";
}

TEST_F(Boy, TheSecondSoldierBringsTheMedallionHalfAndTheBoyLeaves) {
    // Either soldier must work at 2, because the step from 3 to 2 accepts either one and so the
    // other may be what is left.
    for (const char* soldier : {"soldatino", "soldatino2"}) {
        SCOPED_TRACE(soldier);
        enterRoom(2, {soldier});
        advanceMs(300);
        select(soldier);
        const double t = pressBoy();
        EXPECT_EQ(key("tollard").number(), 1);
        EXPECT_TRUE(held().empty());
        EXPECT_EQ(shownText(), storyRow(11));
        EXPECT_EQ(pending(), std::vector<std::string>{"medCAM2"});
        runJustBefore(t + 500);
        EXPECT_TRUE(held().empty());
        runUntil(t + 500);
        EXPECT_EQ(held(), std::vector<std::string>{"medCAM2"});
        EXPECT_EQ(closeUp(), nullptr) << "no close-up for the medallion half";
        // A close-up would have changed the selection to POPUP, as the father's clue does; here
        // the line keeps it at TEXT.
        EXPECT_EQ(selez(), "TEXT") << "the line still shows";
        EXPECT_TRUE(pending().empty());
        runJustBefore(t + 3500);
        EXPECT_EQ(boy()->opacity(), 1);
        EXPECT_TRUE(boxShown());
        runUntil(t + 3500);
        EXPECT_FALSE(boxShown());
        // The fade starts when the line goes at 3500 ms and lasts 400 ms, so 200 ms in the opacity
        // is about 0.5, and at 3900 ms it is 0.
        runUntil(t + 3700);
        EXPECT_NEAR(boy()->opacity(), 0.5, 0.03) << "over 0.4 s";
        runUntil(t + 3900);
        EXPECT_EQ(boy()->opacity(), 0);
    }
}

TEST_F(Boy, TheSecondSoldierFirstIsTakenSilentlyAndThePianoClueNeverComes) {
    enterRoom(3, {"soldatino", "soldatino2"});
    advanceMs(300);
    select("soldatino2");
    pressBoy();
    EXPECT_EQ(key("tollard").number(), 2);
    EXPECT_EQ(held(), std::vector<std::string>{"soldatino"});
    EXPECT_FALSE(boxShown()) << "no line";
    EXPECT_TRUE(pending().empty());
    select("soldatino");
    pressBoy();
    EXPECT_EQ(shownText(), storyRow(11));
    // Longer than the 4 s the piano clue would take after a press, so its absence here is not just
    // a matter of waiting. The later return to the room shows that it was not owed either.
    advanceMs(6000);
    EXPECT_EQ(held(), std::vector<std::string>{"medCAM2"});
    goTo("cucinaSCENE");
    goTo("stanzaTollard");
    advanceMs(500);
    EXPECT_EQ(count("seqPiano"), 0);
}

TEST_F(Boy, AtTwoOnlyASoldierMovesHim) {
    for (const char* selection : {"z", "mazzoCarteSEL", "chiaveSEL", "POPUP"}) {
        SCOPED_TRACE(selection);
        // A soldier is held but not selected, which must not be enough to move the key from 2.
        enterRoom(2, {"mazzoCarte", "chiave", "soldatino"});
        advanceMs(300);
        // Set directly because select() appends SEL, which would spoil the plain values z and
        // POPUP.
        engine().attributes().set("SELEZ", selection);
        pressBoy();
        EXPECT_EQ(key("tollard").number(), 2);
        EXPECT_FALSE(boxShown());
        EXPECT_EQ(held().size(), 3u);
    }
}

TEST_F(Boy, FromOneOnHeIsHiddenInHisRoomAndDoesNothing) {
    for (double k : {1.0, 0.0, -1.0, -2.0, -5.0}) {
        SCOPED_TRACE(k);
        enterRoom(k, {"soldatino"}, "soldatinoSEL");
        EXPECT_EQ(boy()->opacity(), 0);
        advanceMs(300);
        select("soldatino");
        // pressBoy expects the press to land, so an opacity of 0 does not put him out of reach. It
        // is the key that must make the press do nothing.
        pressBoy();
        EXPECT_EQ(key("tollard").number(), k);
        EXPECT_FALSE(boxShown());
        EXPECT_EQ(held(), std::vector<std::string>{"soldatino"});
    }
    // A key written as text is the same state.
    enter("stanzaTollard", {{"tollard", eng::Value("1")}});
    EXPECT_EQ(boy()->opacity(), 0);
    enter("stanzaTollard", {{"tollard", eng::Value("2")}});
    EXPECT_EQ(boy()->opacity(), 1);
}

TEST_F(Boy, TheStoolsClickChangesNothing) {
    // At both keys a real press on the boy has a visible effect, 8 turning into 7 and 3 showing
    // row 21, so a stool click passed on to him would be noticed.
    for (double k : {8.0, 3.0}) {
        SCOPED_TRACE(k);
        enterRoom(k);
        advanceMs(300);
        boy()->sendEvent(kBoy, "click");
        ASSERT_TRUE(clickActor("banchetto"));
        advanceMs(300);
        EXPECT_EQ(key("tollard").number(), k);
        EXPECT_FALSE(boxShown());
    }
}

TEST_F(Boy, OutsideHisTwoRoomsHeOnlyStands) {
    // The menu and the intro copy of the music room place him too.
    enter("menu", {{"tollard", eng::Value(8)}});
    advanceMs(1000);
    pressActor("tollard");
    advanceMs(1000);
    EXPECT_EQ(key("tollard").number(), 8);
    EXPECT_EQ(actor("tollard")->opacity(), 1);

    enter(
        "salaMusicaINTRO",
        {{"tollard", eng::Value(1)}, {"mazzoCarte", eng::Value(1)}, {"cartegame", eng::Value(-1)}});
    // Key 1 hides him in his own room, and a deck value of 1 hides him in the ordinary music room;
    // neither rule applies in this scene.
    EXPECT_EQ(boy()->opacity(), 1);
    advanceMs(1500);
    EXPECT_EQ(key("tollard").number(), 1);
    EXPECT_EQ(shownText(), storyRow(5)) << "only the narrator's row";
}

// ---- Gifts still pending when the room was left

TEST_F(Boy, APianoClueLeftBehindComesAtTheNextVisit200MsIn) {
    enterRoom(3, {"soldatino"});
    advanceMs(300);
    select("soldatino");
    pressBoy();
    advanceMs(1000);
    goTo("cucinaSCENE");
    advanceMs(5000);
    EXPECT_EQ(count("seqPiano"), 0) << "lost with the room's tasks";
    EXPECT_EQ(pending(), std::vector<std::string>{"seqPiano"});
    // The key has already moved to 2, so it cannot tell that a clue is owed. The pending list
    // alone carries that into the next visit.
    EXPECT_EQ(key("tollard").number(), 2);

    goTo("stanzaTollard");
    runJustBeforeSceneMs(200);
    EXPECT_EQ(count("seqPiano"), 0);
    advanceFrames(1);
    EXPECT_EQ(count("seqPiano"), 1);
    ASSERT_NE(closeUp(), nullptr);
    EXPECT_EQ(closeUp()->animation(), "seqPiano");
    EXPECT_EQ(scene()->getAttribute("invB", "TXT").text(), caption("seqPiano"));
    EXPECT_FALSE(boxShown()) << "no line";
    EXPECT_TRUE(pending().empty());
    // Outlasts the original 4 s delay, so a second delivery by a task surviving from the first
    // visit would show up in the count.
    advanceMs(5000);
    EXPECT_EQ(count("seqPiano"), 1);
}

TEST_F(Boy, AMedallionHalfLeftBehindSurvivesTheMenuAndAContinue) {
    enterRoom(2, {"soldatino"});
    advanceMs(300);
    select("soldatino");
    pressBoy();
    // Leaves 200 ms before the medallion half is due at 500 ms, while it is still pending.
    advanceMs(300);
    goTo("cucinaSCENE");
    advanceMs(200);  // its autosave
    goTo("menu");
    engine().attributes().set("pendingGifts", eng::Value::newList());  // the save must bring it
    advanceMs(300);
    EXPECT_EQ(pending(), std::vector<std::string>{"medCAM2"}) << "loaded with the save";
    ASSERT_TRUE(pressActor("tollardSTbutton"));
    ASSERT_TRUE(runUntilScene(93, 2000)) << "continued in the kitchen";
    // Continuing in the kitchen does not deliver the gift; it waits for the boy's room, even
    // though he is no longer visible there.
    EXPECT_EQ(count("medCAM2"), 0);
    goTo("stanzaTollard");
    EXPECT_EQ(boy()->opacity(), 0) << "at 1 he has left his room";
    runUntilSceneMs(200);
    EXPECT_EQ(held(), std::vector<std::string>{"medCAM2"});
    EXPECT_EQ(closeUp(), nullptr);
    EXPECT_TRUE(pending().empty());
}

TEST_F(Boy, StayingThroughTheDelaysGivesEachGiftOnce) {
    enterRoom(3, {"soldatino", "soldatino2"});
    advanceMs(300);
    select("soldatino");
    pressBoy();
    advanceMs(4500);
    ASSERT_EQ(count("seqPiano"), 1);
    // Close the clue's close-up as the player would, then the second soldier.
    click(closeUp()->x() + 500, closeUp()->y() + 20);
    advanceMs(300);
    // The close-up sets the selection to POPUP, so z confirms it has closed before the next item
    // is selected.
    ASSERT_EQ(selez(), "z");
    select("soldatino2");
    pressBoy();
    advanceMs(4000);
    EXPECT_EQ(held(), (std::vector<std::string>{"seqPiano", "medCAM2"}));
    EXPECT_TRUE(pending().empty());
    goTo("cucinaSCENE");
    goTo("stanzaTollard");
    advanceMs(1000);
    EXPECT_EQ(held(), (std::vector<std::string>{"seqPiano", "medCAM2"}));
}

// A soldier handed over before the owed clue comes: the clue at 200 ms, the medallion half
// still 500 ms after its own press, each once.
TEST_F(Boy, AGiftPromisedInTheVisitKeepsItsOwnDelay) {
    enterRoom(2, {"soldatino"}, "z");
    // The debt is added after the first entry and the room is entered again, so that the new visit
    // starts with a gift already owed.
    engine().attributes().set("pendingGifts", eng::Value::newList({eng::Value("seqPiano")}));
    goTo("stanzaTollard");
    advanceMs(100);
    select("soldatino");
    const double t = pressBoy();
    EXPECT_EQ(pending(), (std::vector<std::string>{"seqPiano", "medCAM2"}));
    // Both gifts are pending at 200 ms, but only the one owed before this visit may be delivered.
    // The medallion half, promised at about 100 ms, is due at about 600 ms.
    runUntilSceneMs(200);
    EXPECT_EQ(held(), std::vector<std::string>{"seqPiano"});
    EXPECT_EQ(pending(), std::vector<std::string>{"medCAM2"});
    runJustBefore(t + 500);
    EXPECT_EQ(count("medCAM2"), 0);
    advanceFrames(1);
    EXPECT_EQ(held(), (std::vector<std::string>{"seqPiano", "medCAM2"}));
    EXPECT_TRUE(pending().empty());
    advanceMs(4000);
    EXPECT_EQ(held(), (std::vector<std::string>{"seqPiano", "medCAM2"}));
}

TEST_F(Boy, ANewGameForgetsPendingGifts) {
    enter("menu", {}, {}, {{"pendingGifts", eng::Value::newList({eng::Value("medCAM2")})}});
    advanceMs(300);
    // The button that continued a saved game in the earlier test starts a new one here. No time is
    // run before the checks, so the press itself must reset the key and empty the list.
    ASSERT_TRUE(pressActor("tollardSTbutton"));
    EXPECT_EQ(key("tollard").number(), 8);
    EXPECT_TRUE(pending().empty());
}

// ---- The card deck in the music room

class BoyInMusicRoom : public Boy {
  protected:
    // The defaults describe a deck already taken: its key is 0 and the item is held. A deck value
    // of 1 means it is still in its place, and then the boy stays hidden.
    void enterMusicRoom(double key, double deck = 0, double cards = 3,
                        const std::vector<std::string>& items = {"mazzoCarte"}) {
        enter("salaMusica",
              {{"tollard", eng::Value(key)},
               {"mazzoCarte", eng::Value(deck)},
               {"cartegame", eng::Value(cards)}},
              items);
    }
};

TEST_F(BoyInMusicRoom, HeShowsOnlyOnceTheDeckWasTakenAndAsksForIt) {
    enterMusicRoom(1, 1);
    EXPECT_EQ(boy()->opacity(), 0);
    advanceMs(2000);
    EXPECT_EQ(boy()->opacity(), 0);
    EXPECT_FALSE(boxShown());

    for (double k : {1.0, 5.0}) {  // at any value of the key
        SCOPED_TRACE(k);
        enterMusicRoom(k, 0);
        EXPECT_EQ(boy()->opacity(), 1) << "not hidden at the start";
        advanceFrames(1);
        EXPECT_FALSE(boy()->getAttribute(kBoy, "abi").boolean()) << "the first frame's check";
        // The 700 ms to the request count from this first frame, on which the check ran, and not
        // from the entry.
        const double t = nowMs();
        runUntil(t + 350);
        EXPECT_NEAR(boy()->opacity(), 1, 1e-9) << "a fade to full from full";
        runJustBefore(t + 700);
        EXPECT_FALSE(boxShown());
        runUntil(t + 700);
        EXPECT_EQ(shownText(), storyRow(13));
    }
}

TEST_F(BoyInMusicRoom, ATapHidesTheRequestAndTheDeckStartsTheCardGame) {
    enterMusicRoom(1);
    advanceMs(1000);
    ASSERT_EQ(shownText(), storyRow(13));
    tapStage();
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(key("tollard").number(), 0);
    advanceMs(300);
    pressBoy();
    EXPECT_EQ(key("tollard").number(), 0) << "nothing selected";
    select("mazzoCarte");
    const double t = pressBoy();
    EXPECT_EQ(key("tollard").number(), -1);
    EXPECT_TRUE(held().empty());
    EXPECT_EQ(selez(), "z");
    runJustBefore(t + 500);
    EXPECT_EQ(switchTarget(), 0);
    runUntil(t + 500);
    EXPECT_EQ(switchTarget(), 100);
    EXPECT_DOUBLE_EQ(engine().switcher().state().outSec, 0.4);
}

TEST_F(BoyInMusicRoom, ATapBeforeTheRequestSetsZeroAndTheRequestStays) {
    enterMusicRoom(1);
    advanceMs(300);
    tapStage();
    EXPECT_EQ(key("tollard").number(), 0);
    // Brings the visit to about 800 ms, past the request's 700 ms delay. The early tap has used up
    // the step from 1 to 0, and hiding the request belongs to that step, so later taps leave it
    // showing.
    advanceMs(500);
    EXPECT_EQ(shownText(), storyRow(13));
    tapStage();
    advanceMs(3000);
    EXPECT_EQ(shownText(), storyRow(13)) << "no tap hides it at 0";
}

TEST_F(BoyInMusicRoom, AtZeroOnANewVisitTheRequestShowsAndNoTapHidesIt) {
    enterMusicRoom(0);
    advanceMs(800);
    EXPECT_EQ(shownText(), storyRow(13));
    for (int i = 0; i < 3; ++i) tapStage();
    advanceMs(1000);
    EXPECT_EQ(shownText(), storyRow(13));
    EXPECT_EQ(key("tollard").number(), 0);
}

// The tap listener comes before the hand-over: at 1, once the request was made, one press on
// the boy with the deck selected both hides the request and hands the deck over.
TEST_F(BoyInMusicRoom, OnePressAtOneWithTheDeckHidesTheRequestAndHandsItOver) {
    enterMusicRoom(1);
    advanceMs(1000);
    select("mazzoCarte");
    pressBoy();
    // The tap first turns 1 into 0, then the hand-over finds 0 and sets -1. In the other order the
    // press would end at 0 with the deck still held.
    EXPECT_EQ(key("tollard").number(), -1);
    EXPECT_TRUE(held().empty());
    advanceMs(500);
    EXPECT_EQ(switchTarget(), 100);
}

TEST_F(BoyInMusicRoom, TheDeckIsTakenOnlyAtZero) {
    // Key 1 is left out because a single press there passes through 0 and does hand the deck over.
    for (double k : {2.0, -1.0, -2.0}) {
        SCOPED_TRACE(k);
        enterMusicRoom(k, 0, 5);
        advanceMs(1000);
        select("mazzoCarte");
        pressBoy();
        EXPECT_EQ(key("tollard").number(), k);
        EXPECT_EQ(held(), std::vector<std::string>{"mazzoCarte"});
    }
}

}  // namespace
