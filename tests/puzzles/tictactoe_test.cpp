// Tic-tac-toe against the boy on its own scene data at a new game: the cells and the grid, the
// father's mark and the 700 ms lock, the boy's first mark, his completion, block and free move
// (with the chances the rules give), the three results with their timing, and a fresh board on
// every entry. Boards are written as nine looks by cell index ("pvvvcvvvv").
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "closeups_kit.h"
#include "engine/script.h"
#include "platform/frame_clock.h"

namespace {

using closeups_kit::PuzzleFixture;

// Scene ids: the game, and the room that every result leads to.
constexpr int kTicTacToe = 97, kBoysRoom = 95;

class Tictactoe : public PuzzleFixture {
  protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the scene would be entered on a broken fixture.
        if (HasFatalFailure()) return;
        setObjMap("tollard", 7);  // the boy has invited the father
        enter(kTicTacToe);
    }

    // Cells are counted from 0 here, but the actors are numbered from 1.
    eng::Actor* cell(int index) { return actor("tictac", index + 1); }
    eng::Value cellAttr(int index, const std::string& name) {
        return attrOf(cell(index), "tictactoeB", name);
    }
    // What the cells show.
    std::string shown() {
        std::string out;
        // Joins the looks in the order actors() lists them, with no lookup by pos, so the string
        // is a board only while that order is the cell order.
        for (eng::Actor* a : actors("tictac")) out += a->animation();
        return out;
    }
    // The board the cells hold (cell 0's list).
    std::string boardHeld() {
        std::string out;
        // Gives an empty string when the cell holds no list, which then fails a comparison with a
        // nine-letter board.
        if (eng::ListPtr l = cellAttr(0, "campoLIST").list())
            for (const eng::Value& v : *l) out += v.text();
        return out;
    }
    // Lays a board out as if it had been played: one list in every cell, each cell showing it.
    void setBoard(const std::string& board) {
        // The board needs nine letters, since cells 0 to 8 index into it. Locks and the tollard
        // key are left alone, so enter the scene first when a test needs them fresh.
        eng::List entries;
        for (char c : board) entries.push_back(eng::Value(std::string(1, c)));
        eng::Value list = eng::Value::newList(entries);
        for (int i = 0; i < 9; ++i) {
            cell(i)->setAttribute("tictactoeB", "campoLIST", list);
            cell(i)->setAnimation(std::string(1, board[size_t(i)]));
        }
    }
    // Returns void because ASSERT_TRUE needs it; a failure ends only this helper. Tests read
    // frameIndex() right after it as the frame of the press.
    void pressCell(int index) { ASSERT_TRUE(pressActor("tictac", index + 1)); }
    // The boy's reply run at once on a laid-out board; the board it leaves.
    std::string replyTo(const std::string& board) {
        setBoard(board);
        // Running the event directly skips the press, its lock and the 500 ms wait, so thousands
        // of replies can be drawn without advancing the game.
        cell(0)->script("tictactoeB")->runEvent("guarda");
        return boardHeld();
    }
    // The cell the boy marked in a reply to `board`, -1 when none or several.
    int boysMark(const std::string& board) {
        const std::string after = replyTo(board);
        int mark = -1;
        // Compares the boards cell by cell: from "pvvvvvvvv" to "pcvvvvvvv" gives 1. A second
        // change, or a change to anything but "c", gives -1.
        for (int i = 0; i < 9; ++i) {
            if (after[size_t(i)] == board[size_t(i)]) continue;
            if (mark >= 0 || after[size_t(i)] != 'c') return -1;
            mark = i;
        }
        return mark;
    }
    eng::Value key() { return objMap("tollard"); }
};

TEST_F(Tictactoe, NineEmptyCellsLieInsideTheSquaresOfTheGrid) {
    ASSERT_EQ(actors("tictac").size(), 9u);
    const double xs[] = {251, 352, 453}, ys[] = {59, 160, 262};
    const double vertical[] = {351, 452}, horizontal[] = {159, 261};
    for (int i = 0; i < 9; ++i) {
        eng::Actor* a = cell(i);
        SCOPED_TRACE("cell " + std::to_string(i));
        EXPECT_EQ(cellAttr(i, "pos").number(), i);
        // The index runs along the rows: cell 5 is column 2, row 1, so it lies at 453, 160.
        EXPECT_EQ(a->x(), xs[i % 3]);
        EXPECT_EQ(a->y(), ys[i / 3]);
        EXPECT_EQ(a->animation(), "v");
        // The right and bottom edges are exclusive. With cells at 251 and 352 and a line at 351, a
        // cell may be at most 100 wide before it touches the line.
        for (double x : vertical) EXPECT_FALSE(a->x() <= x && x < a->x() + a->width());
        for (double y : horizontal) EXPECT_FALSE(a->y() <= y && y < a->y() + a->height());
        for (const char* flag : {"clickABI", "goABI", "ABIABI"})
            EXPECT_TRUE(cellAttr(i, flag).boolean()) << flag;
        EXPECT_FALSE(cellAttr(i, "angABI").boolean());
    }
    EXPECT_EQ(boardHeld(), "vvvvvvvvv");
    // Compares the pointers, so two lists with the same content still count as different boards.
    EXPECT_NE(cellAttr(0, "campoLIST").list(), cellAttr(1, "campoLIST").list())
        << "each cell builds its own board at start";
}

TEST_F(Tictactoe, TheGridIsFourBlackLinesOverTheCells) {
    // Runs a frame first, so that the display list holds this scene's drawing.
    advanceFrames(1);
    std::vector<plat::ShapeItem> lines;
    size_t lastCell = 0, firstLine = 0;
    const auto& items = displayList().items;
    for (size_t i = 0; i < items.size(); ++i) {
        // Ends as the index of the last such item. Later items are drawn on top, so the first line
        // must have a higher index.
        if (items[i].drawer.actorType == 945) lastCell = i;
        if (const auto* s = std::get_if<plat::ShapeItem>(&items[i].what);
            s && s->shape == plat::Shape::Line) {
            if (lines.empty()) firstLine = i;
            lines.push_back(*s);
        }
    }
    // Fatal, because the loop below indexes four lines.
    ASSERT_EQ(lines.size(), 4u);
    // For a line, w and h hold the end point, not a size: the first runs from 351, 29 to 351, 377.
    const double expected[4][4] = {
        {351, 29, 351, 377}, {452, 29, 452, 377}, {235, 159, 569, 159}, {235, 261, 569, 261}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_EQ(lines[i].x, expected[i][0]);
        EXPECT_EQ(lines[i].y, expected[i][1]);
        EXPECT_EQ(lines[i].w, expected[i][2]);
        EXPECT_EQ(lines[i].h, expected[i][3]);
        EXPECT_EQ(lines[i].strokeWidth, 3);
        EXPECT_EQ(lines[i].color, (plat::Color{0, 0, 0, 255}));
        EXPECT_EQ(lines[i].opacity, 1);
    }
    EXPECT_GT(firstLine, lastCell) << "the grid is drawn after the cells";

    scene()->enableScript("SceneEvents_97", false);
    // Disabling the script leaves the existing list as it is; the next frame builds one without
    // the grid.
    advanceFrames(1);
    for (const auto& item : displayList().items) {
        if (const auto* s = std::get_if<plat::ShapeItem>(&item.what)) {
            EXPECT_NE(s->shape, plat::Shape::Line) << "no grid while the sheet is disabled";
        }
    }
}

TEST_F(Tictactoe, AMarkClicksLocksEveryCellAndTheBoyAnswersHalfASecondLater) {
    pressCell(4);
    // Both the boy's 500 ms and the lock's 700 ms count from this frame.
    const std::int64_t pressFrame = frameIndex();
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(cell(4)->animation(), "p");
    EXPECT_EQ(boardHeld(), "vvvvpvvvv");
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(cellAttr(i, "campoLIST").list(), cellAttr(0, "campoLIST").list())
            << "one board for all cells from the first mark on";
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(cellAttr(i, "ABIABI").boolean()) << i;

    // 490 ms and then 10 more bring the clock to the 500 ms of the answer, so this checks the last
    // moment before it.
    advanceMs(490);
    EXPECT_EQ(shown(), "vvvvpvvvv") << "no answer before 500 ms";
    advanceMs(10);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 380})) << "the boy's mark clicks too";
    EXPECT_EQ(shown(), boardHeld()) << "every cell shows the board";
    int boys = 0;
    // The comparison adds 1 for each "c", so the sum is the number of the boy's marks.
    for (char c : shown()) boys += c == 'c';
    EXPECT_EQ(boys, 1);

    // Presses are accepted again 700 ms after the press, not before.
    while (plat::frameTimeMicros(frameIndex() + 1) < plat::frameTimeMicros(pressFrame) + 700000)
        advanceFrames(1);
    // The loop stopped on the last frame before 700 ms, so the cells must still be locked; the
    // single frame after this check frees them.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(cellAttr(i, "ABIABI").boolean()) << i;
    advanceFrames(1);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(cellAttr(i, "ABIABI").boolean()) << i;
    EXPECT_TRUE(key().looseEquals(7)) << "nothing is decided yet";
}

TEST_F(Tictactoe, APressDuringTheLockIsIgnoredEntirely) {
    pressCell(0);
    // At 600 ms the boy has answered, but the lock still has 100 ms to run.
    advanceMs(600);
    forgetSounds();
    pressCell(4);  // the boy never opens in the centre, so it is still free
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(cell(4)->animation(), "v");
    advanceMs(100);
    pressCell(4);
    EXPECT_EQ(cell(4)->animation(), "p") << "accepted once the lock has ended";
}

TEST_F(Tictactoe, APressOnAMarkedCellMarksNothingButTakesTheLock) {
    // Cell 0 carries the father's mark and cell 1 the boy's: both kinds must refuse a press.
    for (int marked : {0, 1}) {
        SCOPED_TRACE("a press on cell " + std::to_string(marked));
        // Entering again clears the lock and the marks left by the previous round.
        enter(kTicTacToe);
        setBoard("pcvvvvvvv");
        pressCell(marked);
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(shown(), "pcvvvvvvv");
        EXPECT_EQ(boardHeld(), "pcvvvvvvv");
        for (int i = 0; i < 9; ++i) EXPECT_FALSE(cellAttr(i, "ABIABI").boolean()) << i;
        advanceMs(600);
        pressCell(4);
        EXPECT_EQ(cell(4)->animation(), "v") << "locked for 700 ms";
        advanceMs(100);
        pressCell(4);
        EXPECT_EQ(cell(4)->animation(), "p");
        // Long enough for an answer to the accepted press. The two clicks are the father's mark
        // and the boy's; a reply to the first press would have added a third.
        advanceMs(600);
        EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 380}))
            << "no answer to the unmarked press";
    }
}

TEST_F(Tictactoe, TheBoysFirstMarkIsAnyCellButTheCentreEachAsLikely) {
    struct Case {
        const char* board;
        std::vector<int> allowed;
    };
    const std::vector<Case> cases = {
        {"vvvvpvvvv", {0, 1, 2, 3, 5, 6, 7, 8}},
        {"pvvvvvvvv", {1, 2, 3, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        // Gives every allowed cell an expected count of 200: 1600 replies for eight cells, 1400
        // for seven.
        const int trials = 200 * int(c.allowed.size());
        std::map<int, int> counts;
        // A reply that is not exactly one mark is counted under -1, which is in no allowed list
        // and so fails below.
        for (int t = 0; t < trials; ++t) ++counts[boysMark(c.board)];
        for (const auto& [mark, n] : counts)
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), mark), c.allowed.end())
                << "mark " << mark;
        for (int cellIndex : c.allowed) {
            // The limits lie 60 either side of 200, about 4.5 standard deviations (roughly 13), so
            // chance alone hardly ever fails this. A cell never chosen reads as 0 and fails.
            EXPECT_GT(counts[cellIndex], 140) << cellIndex;
            EXPECT_LT(counts[cellIndex], 260) << cellIndex;
        }
    }
}

// Boards where no line is complete or threatened: the free move decides.
TEST_F(Tictactoe, TheFreeMoveTakesTheCentreByTheFathersCountElseACorner) {
    struct Case {
        const char* board;
        // The share follows the number of "p" on the board: two give 0.49, three 0.74 and four
        // 0.99.
        double centreShare;        // 0.49, 0.74 or 0.99
        std::vector<int> corners;  // the empty corners
    };
    const std::vector<Case> cases = {
        {"ppcvvvvvv", 0.49, {6, 8}},
        {"ppccvpvvv", 0.74, {6, 8}},
        {"ppccvppcv", 0.99, {8}},
    };
    const int trials = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        std::map<int, int> counts;
        for (int t = 0; t < trials; ++t) ++counts[boysMark(c.board)];
        // For 0.49 this is 980 of 2000, with a spread of about 101; for 0.99 it is 1980, with
        // about 20. The spread is 4.5 binomial standard deviations, and the floor of 1 matters
        // only for shares very close to 0 or 1.
        const double expected = c.centreShare * trials;
        const double spread =
            std::max(4.5 * std::sqrt(trials * c.centreShare * (1 - c.centreShare)), 1.0);
        EXPECT_NEAR(counts[4], expected, spread);
        int inCorners = 0;
        for (int corner : c.corners) {
            // Even at 0.99 the one corner left is expected about 20 times, so a zero means that it
            // is not being chosen.
            EXPECT_GT(counts[corner], 0) << "corner " << corner;
            inCorners += counts[corner];
        }
        // Adds up to all trials only if no reply went to a side cell or was counted under -1.
        EXPECT_EQ(counts[4] + inCorners, trials) << "nothing but the centre or an empty corner";
    }
}

TEST_F(Tictactoe, WithTheCentreTakenTheBoyTakesARandomEmptyCorner) {
    const int trials = 1500;
    std::map<int, int> counts;
    for (int t = 0; t < trials; ++t) ++counts[boysMark("pvvvcpvvv")];
    // Corner 0 is the father's, which leaves three. Nobody has two in an open line on this board,
    // so neither completion nor block gets in the way.
    EXPECT_EQ(counts[2] + counts[6] + counts[8], trials);
    // Each corner is expected 500 times with a standard deviation of about 18, so 100 is a wide
    // margin.
    for (int corner : {2, 6, 8}) EXPECT_NEAR(counts[corner], trials / 3.0, 100) << corner;
    EXPECT_FALSE(cellAttr(0, "angABI").boolean()) << "the search is closed";
}

// Presses on laid-out boards: what the boy answers and what the game decides, when.
TEST_F(Tictactoe, TheBoyCompletesBlocksOrFillsAndTheGameEndsByTheRules) {
    struct Case {
        const char* name;
        const char* before;
        int press;
        const char* after;  // the board 500 ms after the press (at the press for a win)
        int result;         // tollard at the end; 7 while the game goes on
    };
    // In the first case the press leaves the father threatening cells 1 and 5, while the boy has 3
    // and 4: he takes 5 because it completes his line, not as a block. In the fifth, only cells 3
    // and 5 are empty and no line can be finished, so he takes 3.
    const std::vector<Case> cases = {
        {"the boy completes his line instead of blocking", "pvvccvvvp", 2, "pvpcccvvp", 5},
        {"the boy blocks the first threat in table order", "pvpvcvvvc", 6, "pcpvcvpvc", 7},
        {"three threats: the line through 1, 4, 7 comes first", "cvvvpcpvv", 7, "ccvvpcppv", 7},
        {"a threat on the last line", "vvvvcvpvv", 7, "vvvvcvppc", 7},
        {"all corners taken: the first empty cell", "pcpvpvcvc", 7, "pcpcpvcpc", 7},
        {"the fifth mark completes a line on a full board", "pvpccpcpc", 1, "pppccpcpc", 4},
        {"the fifth mark fills the board without a line", "pcppcccpv", 8, "pcppcccpp", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(kTicTacToe);
        // Needed in every round, because an earlier case may have left 4, 5 or 6 in the key.
        setObjMap("tollard", 7);
        setBoard(c.before);
        pressCell(c.press);
        const std::int64_t pressFrame = frameIndex();
        // A win is decided within the press itself, so it is checked with no time advanced, and
        // the waits below do not apply.
        if (c.result == 4) {
            EXPECT_EQ(shown(), c.after);
            EXPECT_TRUE(key().looseEquals(4)) << "written at the press";
            expectSwitchTo(kBoysRoom);
            continue;
        }
        EXPECT_FALSE(requested());
        advanceMs(500);
        EXPECT_EQ(shown(), c.after);
        // Holds for every remaining case: even when the boy has just completed his line or the
        // board is full, the result is written later, with the switch.
        EXPECT_TRUE(key().looseEquals(7));
        if (c.result == 5) {
            // The boy's win counts from his mark, not from the press: 500 ms on from here, 1000 ms
            // after the press.
            const std::int64_t markFrame = frameIndex();
            for (int i = 0; i < 9; ++i) {
                EXPECT_FALSE(cellAttr(i, "clickABI").boolean()) << i;
                EXPECT_FALSE(cellAttr(i, "goABI").boolean()) << "asked once, in the same frame";
            }
            expectSwitchAfter(markFrame, 500, kBoysRoom);
            EXPECT_TRUE(key().looseEquals(5));
        } else if (c.result == 6) {
            // A draw counts from the press and comes at 700 ms, which is 200 ms from here.
            expectSwitchAfter(pressFrame, 700, kBoysRoom);
            EXPECT_TRUE(key().looseEquals(6));
        } else {
            // Reaches 1100 ms after the press, past both the 700 ms of a draw and the 1000 ms of a
            // boy's win.
            advanceMs(600);
            EXPECT_FALSE(requested());
            EXPECT_TRUE(key().looseEquals(7));
        }
    }
}

TEST_F(Tictactoe, TheFathersNextMarkOnHisOtherThreatWins) {
    setBoard("pvpvcvvvc");
    pressCell(6);  // threats on lines 0-1-2 and 0-3-6; the boy blocks cell 1
    // Waits out the lock as well as the answer, or the winning press would be ignored.
    advanceMs(700);
    EXPECT_EQ(shown(), "pcpvcvpvc");
    engine().game("transiction") = 0.9;  // read as the switch is asked for
    // Completes 0-3-6, the threat the boy could not block with his single mark.
    pressCell(3);
    EXPECT_TRUE(key().looseEquals(4));
    auto r = requested();
    // Fatal, because the request is dereferenced just below.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->target, kBoysRoom);
    EXPECT_DOUBLE_EQ(r->outSec, 0.9);
    EXPECT_DOUBLE_EQ(r->inSec, 0.9);
}

TEST_F(Tictactoe, AfterTheBoysWinPressesMarkNothingAndOneSwitchLeads) {
    setBoard("pvvccvvvp");
    pressCell(2);
    advanceMs(500);
    ASSERT_EQ(shown(), "pvpcccvvp");
    advanceMs(200);  // past the lock
    forgetSounds();
    // Cell 1 is empty and the lock has run out, so only the end of the game can keep this press
    // from marking.
    pressCell(1);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(shown(), "pvpcccvvp");
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(cellAttr(i, "ABIABI").boolean()) << "locked again";
    // This is 1100 ms after the winning line's press: the switch was asked for at 1000 ms, and the
    // old scene is still current while it fades.
    advanceMs(400);
    EXPECT_EQ(sceneName(), "TicTacToe") << "fading out";
    advanceMs(500);
    EXPECT_EQ(sceneName(), "stanzaTollard");
    EXPECT_TRUE(key().looseEquals(5));
    int starts = 0;
    // Adds 1 for each trace of the room starting, so a second switch would show as 2.
    for (const std::string& t : traces()) starts += t == "scene start: 95 stanzaTollard";
    EXPECT_EQ(starts, 1) << "nine cells asked, one switch";
}

TEST_F(Tictactoe, EveryEntryStartsOnAnEmptyBoard) {
    setBoard("pvpccpcpc");
    pressCell(1);  // the father wins
    // Long enough for the switch to finish, so the return below is a real new entry.
    advanceMs(1000);
    ASSERT_EQ(sceneName(), "stanzaTollard");
    // The key still holds the result of the won game; the board has to be fresh regardless.
    enter(kTicTacToe);
    EXPECT_EQ(shown(), "vvvvvvvvv");
    EXPECT_EQ(boardHeld(), "vvvvvvvvv");
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(cellAttr(i, "clickABI").boolean());
        EXPECT_TRUE(cellAttr(i, "goABI").boolean());
        EXPECT_TRUE(cellAttr(i, "ABIABI").boolean());
    }
}

TEST_F(Tictactoe, PressesNeedNoParticularSelection) {
    for (const char* selez : {"TEXT", "POPUP", "chiaveSEL"}) {
        SCOPED_TRACE(selez);
        enter(kTicTacToe);
        // Selected after entering, so the press meets exactly this value.
        select(selez);
        pressCell(0);
        EXPECT_EQ(cell(0)->animation(), "p");
        // The loop variable hides the fixture's selez(), so this-> is needed to reach the method.
        EXPECT_EQ(selez, this->selez()) << "the scene has no bar to reset it";
    }
}

}  // namespace
