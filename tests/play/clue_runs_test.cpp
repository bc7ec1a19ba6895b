// Each clue puzzle played headless from a new game by its own script (clue_*.script), entering
// the answer as its clue draws it: the puzzle's key moves from the new game's value to solved.
// (The desk dials have their own run, desk_dials.script.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "support/script_run_suite.h"

namespace {

struct ClueRun {
    const char* script;
    const char* key;  // the puzzle's objMap key
    int unsolved, solved;
};

void PrintTo(const ClueRun& r, std::ostream* os) {
    *os << r.script;
}

class ClueRuns : public ::testing::TestWithParam<ClueRun> {};

TEST_P(ClueRuns, TheAnswerAsTheClueShowsItSolvesThePuzzle) {
    const char* bin = std::getenv("SWINGMERE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
    const ClueRun& r = GetParam();
    testing_support::TempDir dir;
    const testing_support::ScriptRun run =
        testing_support::playScript(bin, r.script, {}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 3u) << "before, solved and the closing line";
    for (const nlohmann::json& d : run.dumps) ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(run.dumps[0]["label"], "before");
    EXPECT_EQ(run.dumps[0]["attributes"]["objMap"][r.key], r.unsolved);
    EXPECT_EQ(run.dumps[1]["attributes"]["objMap"][r.key], r.solved) << run.dumps[1].dump();
}

INSTANTIATE_TEST_SUITE_P(EveryCluePuzzle, ClueRuns,
                         ::testing::Values(ClueRun{"clue_plates.script", "portelloCucina", 2, 1},
                                           ClueRun{"clue_cubes.script", "cubecode", 1, 0},
                                           ClueRun{"clue_gods_cards.script", "sportDEI", 2, 1},
                                           ClueRun{"clue_piano.script", "pianoforte", 2, 1},
                                           ClueRun{"clue_letter_lock.script", "scivaniaG", 1, 3},
                                           ClueRun{"clue_mandrakes.script", "sportSpecchio", 1, 0},
                                           ClueRun{"clue_mirror.script", "specchio", 2, 1},
                                           ClueRun{"clue_wardrobe_dots.script", "armadioAP", 1,
                                                   0}));

}  // namespace
