#include "platform/file_storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

class FileStorageTest : public ::testing::Test {
  protected:
    testing_support::TempDir dir;
    plat::FileStorage storage{dir.path()};
    std::string slurp(const std::string& name) { return storage.read(name).value_or("<missing>"); }
    bool leftovers() {
        for (auto& e : fs::directory_iterator(dir.path())) {
            if (e.path().filename().string().ends_with(".tmp") && e.is_regular_file()) return true;
        }
        return false;
    }
};

TEST_F(FileStorageTest, WriteReplacesWholeAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(storage.write("mySave.json", "{\"a\": 1}"));
    ASSERT_TRUE(storage.write("mySave.json", "{}"));
    EXPECT_EQ(slurp("mySave.json"), "{}");
    EXPECT_FALSE(leftovers());
    EXPECT_FALSE(storage.read("absent.json").has_value());
}

// A crash between the temporary file and the rename leaves the temporary file; the next start
// removes it and keeps the slot it would have replaced.
TEST_F(FileStorageTest, OpeningTheFolderRemovesATemporaryFileACrashLeft) {
    ASSERT_TRUE(storage.write("mySave.json", "old contents"));
    std::ofstream(storage.pathOf("mySave.json.tmp")) << "half a sa";
    plat::FileStorage reopened(dir.path());
    EXPECT_FALSE(leftovers());
    EXPECT_EQ(slurp("mySave.json"), "old contents");
}

TEST_F(FileStorageTest, TemporaryFileThatCannotBeMadeKeepsTheOldFile) {
    ASSERT_TRUE(storage.write("mySave.json", "old contents"));
    fs::create_directory(storage.pathOf("mySave.json.tmp"));  // the temporary path is taken
    EXPECT_FALSE(storage.write("mySave.json", "new contents"));
    EXPECT_EQ(slurp("mySave.json"), "old contents");
}

TEST_F(FileStorageTest, WriteCutOffHalfWayKeepsTheOldFile) {
    const std::string old(3000, 'o');
    ASSERT_TRUE(storage.write("mySave.json", old));
    // A file-size limit makes the write stop part of the way through, as a full disk would.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = storage.write("mySave.json", std::string(20000, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(ok);
    EXPECT_EQ(slurp("mySave.json"), old);
    EXPECT_FALSE(leftovers()) << "the half-written temporary file was left behind";
}

// In the child: the signal at its default, then set as a program sets it at its start, a 4 KB
// limit, a 20 KB write. Exit code 0 when the write failed, the old file stayed and no temporary
// file is left.
[[noreturn]] void writePastTheLimit(const std::string& folder, const std::string& old) {
    std::signal(SIGXFSZ, SIG_DFL);
    plat::ignoreFileSizeSignal();
    plat::FileStorage storage(folder);
    rlimit small{4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) std::_Exit(3);
    bool ok = storage.write("mySave.json", std::string(20000, 'n'));
    bool tmpLeft = fs::exists(storage.pathOf("mySave.json.tmp"));
    bool oldKept = storage.read("mySave.json") == old;
    std::_Exit(!ok && !tmpLeft && oldKept ? 0 : 1);
}

// Once a program has set the signal at its start, a write past the file-size limit must not
// kill the process: it fails like a full disk, keeps the old file and removes the temporary one.
// Run in a child, since the limit and the signal are the whole process's.
TEST(FileSizeLimit, WritePastTheLimitFailsInsteadOfKillingTheGame) {
    testing_support::TempDir dir;
    const std::string old(3000, 'o');
    ASSERT_TRUE(plat::FileStorage(dir.path()).write("mySave.json", old));
    EXPECT_EXIT(writePastTheLimit(dir.path(), old), ::testing::ExitedWithCode(0), "");
}

TEST_F(FileStorageTest, MovingAsideTakesTheFirstFreeName) {
    ASSERT_TRUE(storage.write("mySave.json", "broken 1"));
    EXPECT_EQ(storage.moveAside("mySave.json"), "mySave.json.bad-1");
    ASSERT_TRUE(storage.write("mySave.json", "broken 2"));
    EXPECT_EQ(storage.moveAside("mySave.json"), "mySave.json.bad-2");
    EXPECT_FALSE(storage.read("mySave.json").has_value());
    EXPECT_EQ(slurp("mySave.json.bad-1"), "broken 1");
    EXPECT_EQ(slurp("mySave.json.bad-2"), "broken 2");
    EXPECT_EQ(storage.moveAside("mySave.json"), "");  // nothing left to move
}

TEST(PlainFileName, OnlyNamesInsideTheFolder) {
    struct Case {
        std::string name;
        bool plain;
    } cases[] = {
        {"mySave.json", true}, {"ENobjtollard.txt", true},
        {"", false},           {".", false},
        {"..", false},         {"../x", false},
        {"a/b", false},        {"a\\b", false},
        {"/etc", false},       {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::isPlainFileName(c.name), c.plain) << c.name;
}

}  // namespace
