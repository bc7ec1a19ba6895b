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
