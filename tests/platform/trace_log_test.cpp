// The trace log stays bounded: each run starts a new file and keeps the previous run's beside
// it, and a run that writes past the cap turns its file over the same way.
#include "platform/trace_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/files.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(TraceLog, EachRunStartsANewFileAndKeepsThePreviousOne) {
    testing_support::TempDir dir;
    const fs::path log = fs::path(dir.path()) / "swingmere.log";
    const fs::path previous = fs::path(dir.path()) / "swingmere.log.1";
    for (int run = 1; run <= 3; ++run) {
        plat::TraceLog trace(dir.path());
        trace.append("run " + std::to_string(run));
        trace.append("more of run " + std::to_string(run));
    }
    EXPECT_EQ(testing_support::readFile(log), "run 3\nmore of run 3\n");
    EXPECT_EQ(testing_support::readFile(previous), "run 2\nmore of run 2\n");
    EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "swingmere.log.old"))
        << "the oldest file is removed, not left aside";
}

TEST(TraceLog, AFilePutAsideByARunThatDiedIsRemovedByTheNext) {
    testing_support::TempDir dir;
    const fs::path aside = fs::path(dir.path()) / "swingmere.log.old";
    std::ofstream(aside) << "left by a crash\n";
    std::ofstream(fs::path(dir.path()) / "swingmere.log.1") << "older\n";
    std::ofstream(fs::path(dir.path()) / "swingmere.log") << "previous\n";
    { plat::TraceLog trace(dir.path()); }
    EXPECT_FALSE(fs::exists(aside));
    EXPECT_EQ(testing_support::readFile(fs::path(dir.path()) / "swingmere.log.1"), "previous\n");
}

TEST(TraceLog, ALongRunTurnsItsFileOverAtTheCap) {
    testing_support::TempDir dir;
    const fs::path log = fs::path(dir.path()) / "swingmere.log";
    const fs::path previous = fs::path(dir.path()) / "swingmere.log.1";
    plat::TraceLog trace(dir.path(), "swingmere.log", 100);
    for (int i = 0; i < 1000; ++i) trace.append("line " + std::to_string(1000 + i));  // 10 bytes
    EXPECT_LE(fs::file_size(log), 100u);
    EXPECT_LE(fs::file_size(previous), 100u);
    // The two files hold the newest lines, one after the other, none missing between them.
    std::istringstream both(testing_support::readFile(previous) + testing_support::readFile(log));
    int expect = -1;
    for (std::string line; std::getline(both, line);) {
        int n = std::stoi(line.substr(5));
        if (expect >= 0) {
            EXPECT_EQ(n, expect);
        }
        expect = n + 1;
    }
    EXPECT_EQ(expect, 2000) << "the newest line is kept";
}

}  // namespace
