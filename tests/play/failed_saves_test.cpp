// Failed saves replay: played by the swingmere binary from tests/play/failed_saves.script, ten
// times, on a data folder where the slot's temporary file cannot be made. Every save's outcome
// is in the state line of the step that saved, one line a failed save, so the runs are alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/script_run_suite.h"

namespace {

using testing_support::ScriptRun;

const std::string kFailed = "save: could not write the save slot; the previous save is kept";

ScriptRun playOnUnwritableFolder(const char* bin, const testing_support::TempDir& dir) {
    std::filesystem::create_directories(dir.path() + "/data/mySave.json.tmp");
    return testing_support::playScript(bin, "failed_saves.script", {}, dir.path());
}

TEST(FailedSaves, TenRunsGiveTheSameLinesWithOneLineAFailedSave) {
    const char* bin = std::getenv("SWINGMERE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
    testing_support::TempDir firstDir;
    const ScriptRun first = playOnUnwritableFolder(bin, firstDir);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(first.dumps.size(), 5u);
    // One autosave a room entered: the hall at the start, then each of the four changes.
    std::vector<int> failures;
    for (const auto& line : first.dumps)
        failures.push_back(int(std::count(line["trace"].begin(), line["trace"].end(), kFailed)));
    EXPECT_EQ(failures, (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_FALSE(std::filesystem::exists(firstDir.path() + "/data/mySave.json"));

    for (int run = 2; run <= 10; ++run) {
        testing_support::TempDir dir;
        const ScriptRun again = playOnUnwritableFolder(bin, dir);
        ASSERT_EQ(again.exitCode, 0) << again.errors;
        EXPECT_TRUE(again.dumps == first.dumps) << "run " << run << " gave other lines";
    }
}

}  // namespace
