// Whole files in one read: every byte, nothing more, and nothing at all for what is no file.
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/game_fixture.h"

namespace {

TEST(WholeFile, ReadsEveryByteAndNothingForWhatIsNoFile) {
    testing_support::TempDir dir;
    std::string big(70'001, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = char(i * 31 % 251);
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {{"empty", ""}, {"small", "a\r\nb"}, {"big", big}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        std::ofstream(dir.path() + "/" + f.name, std::ios::binary) << f.bytes;
        auto got = plat::readWholeFile(dir.path() + "/" + f.name);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, f.bytes);
        EXPECT_LT(got->capacity() - got->size(), 4096u) << "spare room kept behind the file";
    }
    EXPECT_FALSE(plat::readWholeFile(dir.path() + "/missing").has_value());
    EXPECT_FALSE(plat::readWholeFile(dir.path()).has_value()) << "a folder";
    // A file that reports no size is still read to its end.
    auto status = plat::readWholeFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Name:"), std::string::npos);
}

}  // namespace
