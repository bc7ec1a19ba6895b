// The headless scripted run of tic-tac-toe (tictactoe.script): the boy invites the father, the
// next press on him opens the game, the father taps cells 0, 8, 1 and 3, and the boy wins
// whatever he draws; back in his room the key reads 5. The boy's moves are random, so the run
// is checked by the rules: each tap marks its cell only when it is empty, each mark is answered
// by one mark of the boy's, and the last board of the game holds his line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/script_run_suite.h"

namespace {

using Json = nlohmann::json;

constexpr std::array<std::array<int, 3>, 8> kWinningLines = {{
    {0, 1, 2},
    {0, 3, 6},
    {0, 4, 8},
    {1, 4, 7},
    {3, 4, 5},
    {2, 4, 6},
    {2, 5, 8},
    {6, 7, 8},
}};
// The cells the father taps, in order, one before each of the dumps 2 to 5.
constexpr std::array<int, 4> kTaps = {0, 8, 1, 3};

// The binary plays the run once for every test of the suite.
class TictactoeRun : public testing_support::ScriptRunSuite<TictactoeRun> {
  public:
    static constexpr const char* kScript = "tictactoe.script";
    static constexpr size_t kLines = 7;  // six dumps and the final line

  protected:
    static bool inGame(const Json& line) { return line["scene"]["id"] == 97; }
    // The cells' looks by index (the scene creates them row by row).
    static std::string board(const Json& line) {
        std::string out;
        for (const Json& a : line["actors"])
            if (a["type"] == 945) out += a["animation"].get<std::string>();
        return out;
    }
    static bool hasLine(const std::string& b, char mark) {
        return std::any_of(kWinningLines.begin(), kWinningLines.end(),
                           [&](const std::array<int, 3>& l) {
                               return b[l[0]] == mark && b[l[1]] == mark && b[l[2]] == mark;
                           });
    }
    static bool hasType(const Json& line, int type) {
        return std::any_of(line["actors"].begin(), line["actors"].end(),
                           [&](const Json& a) { return a["type"] == type; });
    }
    static int scenesStarted(const Json& line, const std::string& what) {
        int n = 0;
        for (const Json& t : line["trace"])
            if (t.get<std::string>() == "scene start: " + what) ++n;
        return n;
    }
};

TEST_F(TictactoeRun, TheBoyInvitesAndOpensAnEmptyBoard) {
    const Json& first = dumps[0];
    ASSERT_TRUE(inGame(first));
    EXPECT_EQ(board(first), "vvvvvvvvv");
    EXPECT_EQ(first["attributes"]["objMap"]["tollard"], 7) << "invited, and the game started";
    EXPECT_EQ(first["attributes"]["SELEZ"], "TEXT")
        << "the boy's line came along; no bar resets it";
    EXPECT_FALSE(hasType(first, 499)) << "no options button: the bar is not in this scene";
    EXPECT_EQ(scenesStarted(first, "97 TicTacToe"), 1);
}

TEST_F(TictactoeRun, EveryTapMarksOnlyAnEmptyCellAndTheBoyAnswersEachMark) {
    std::string before = board(dumps[0]);
    for (size_t i = 0; i < kTaps.size(); ++i) {
        const Json& line = dumps[i + 1];
        if (!inGame(line)) break;  // the boy had already won
        const std::string now = board(line);
        const int cell = kTaps[i];
        SCOPED_TRACE("tap on cell " + std::to_string(cell) + ": " + before + " -> " + now);
        if (hasLine(before, 'c')) {
            EXPECT_EQ(now, before) << "after the boy's win a tap marks nothing";
            continue;
        }
        if (before[cell] != 'v') {
            EXPECT_EQ(now, before) << "a tap on a taken cell marks nothing";
            EXPECT_TRUE(line["sounds"].empty());
            continue;
        }
        EXPECT_EQ(now[cell], 'p');
        int changed = 0, boys = 0;
        for (size_t c = 0; c < 9; ++c) {
            if (now[c] == before[c]) continue;
            ++changed;
            if (now[c] == 'c') ++boys;
            EXPECT_EQ(before[c], 'v') << "a mark never changes";
        }
        EXPECT_EQ(changed, 2);
        EXPECT_EQ(boys, 1) << "one answer per mark";
        EXPECT_EQ(line["sounds"], Json::array({380, 380})) << "the father's click, then the boy's";
        if (i == 0) {
            EXPECT_EQ(now[4], 'v') << "the boy never opens in the centre";
        }
        EXPECT_FALSE(hasLine(now, 'p'));
        EXPECT_EQ(line["attributes"]["objMap"]["tollard"], 7) << "no result before the end";
        before = now;
    }
}

TEST_F(TictactoeRun, TheBoyWinsAndTheGameReturnsToHisRoomOnce) {
    std::string last;
    for (size_t i = 1; i < dumps.size(); ++i)
        if (inGame(dumps[i])) last = board(dumps[i]);
    EXPECT_TRUE(hasLine(last, 'c')) << last;
    EXPECT_FALSE(hasLine(last, 'p')) << last;

    const Json& end = dumps[5];
    EXPECT_EQ(end["scene"]["name"], "stanzaTollard");
    EXPECT_EQ(end["attributes"]["objMap"]["tollard"], 5) << "the boy won";
    EXPECT_FALSE(hasType(end, 945));
    EXPECT_EQ(end["attributes"]["SELEZ"], "TEXT") << "the boy's boast is shown";
    int returns = 0;
    for (size_t i = 1; i < dumps.size(); ++i)
        returns += scenesStarted(dumps[i], "95 stanzaTollard");
    EXPECT_EQ(returns, 1) << "nine cells asked for one switch";
}

}  // namespace
