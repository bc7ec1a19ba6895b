// Files read ahead by threads of their own: each handed over once, whole, whatever order it is
// asked for in; a missing file comes over as missing; what was not read ahead is not its business.
#include "platform/read_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/headless_platform.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// `count` files f0 .. f<count - 1> under `root`, file i holding i + 1 copies of its name.
std::vector<std::string> makeFiles(const std::string& root, int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        const std::string name = "f" + std::to_string(i);
        std::ofstream out(fs::path(root) / name, std::ios::binary);
        for (int k = 0; k <= i; ++k) out << name;
        paths.push_back(name);
    }
    return paths;
}

std::string contents(const std::string& name, int copies) {
    std::string s;
    for (int k = 0; k < copies; ++k) s += name;
    return s;
}

TEST(ReadAhead, HandsEachFileOverOnceWhateverTheOrderItIsAskedIn) {
    testing_support::TempDir root;
    std::vector<std::string> paths = makeFiles(root.path(), 40);
    paths.push_back("missing");
    plat::ReadAhead ahead;
    ahead.start(root.path(), paths);
    // Last first, then from the start: a file not read yet is waited for.
    std::vector<int> order{39};
    for (int i = 0; i < 39; ++i) order.push_back(i);
    for (int i : order) {
        std::optional<std::string> bytes;
        ASSERT_TRUE(ahead.take(paths[size_t(i)], bytes)) << i;
        ASSERT_TRUE(bytes) << i;
        EXPECT_EQ(*bytes, contents(paths[size_t(i)], i + 1)) << i;
    }
    struct Case {
        const char* path;
        bool taken;
        bool present;
    } cases[] = {
        {"missing", true, false},  // read ahead, and missing
        {"f3", false, false},      // handed over already
        {"f40", false, false},     // never in the list
    };
    for (const Case& c : cases) {
        std::optional<std::string> bytes;
        EXPECT_EQ(ahead.take(c.path, bytes), c.taken) << c.path;
        EXPECT_EQ(bytes.has_value(), c.present) << c.path;
    }
}

TEST(ReadAhead, ANewStartLetsTheFilesNotTakenGo) {
    testing_support::TempDir root;
    const std::vector<std::string> paths = makeFiles(root.path(), 3);
    plat::ReadAhead ahead;
    ahead.start(root.path(), paths);
    ahead.start(root.path(), {"f2"});
    std::optional<std::string> bytes;
    EXPECT_FALSE(ahead.take("f0", bytes));
    ASSERT_TRUE(ahead.take("f2", bytes));
    EXPECT_EQ(bytes, contents("f2", 3));
}

TEST(ReadAhead, GoesAwayWhileItsReadersAreBusy) {
    testing_support::TempDir root;
    const std::vector<std::string> paths = makeFiles(root.path(), 200);
    for (int run = 0; run < 20; ++run) {
        plat::ReadAhead ahead;
        ahead.start(root.path(), paths);
    }
}

TEST(ReadAhead, ThePlatformsFetchesGiveTheFilesAndAreRecordedAsAsked) {
    testing_support::TempDir root;
    fs::create_directories(fs::path(root.path()) / "assets");
    std::ofstream(fs::path(root.path()) / "assets/a.png", std::ios::binary) << "picture";
    std::ofstream(fs::path(root.path()) / "assets/b.fnt", std::ios::binary) << "font";
    // Files shared between the games of one process are not read ahead; both ways give alike.
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared files" : "read ahead");
        testing_support::TempDir data;
        plat::RecordingPlatform platform(root.path(), data.path());
        platform.shareDecodedImages = shared;
        platform.readAhead({"assets/a.png", "assets/b.fnt", "assets/none.png"});
        EXPECT_EQ(platform.filesReadAheadUntaken(), shared ? 0u : 3u);
        auto picture = platform.readImageFile("assets/a.png");
        ASSERT_TRUE(picture);
        EXPECT_EQ(*picture, "picture");
        EXPECT_EQ(platform.readText("assets/b.fnt"), "font");
        EXPECT_EQ(platform.readImageFile("assets/none.png"), nullptr);
        EXPECT_EQ(platform.filesReadAheadUntaken(), 0u);
        EXPECT_EQ(platform.imagesLoaded,
                  (std::vector<std::string>{"assets/a.png", "assets/none.png"}));
        EXPECT_EQ(platform.textsRead, std::vector<std::string>{"assets/b.fnt"});
    }
}

}  // namespace
