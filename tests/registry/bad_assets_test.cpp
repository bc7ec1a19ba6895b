// Start-up on an asset folder with broken files: each picture or font that is missing or will
// not decode gets one log line with its cause, and the game still starts and runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/frame_clock.h"
#include "registry/my_assets.h"
#include "tests/support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// The generated assets, linked file by file, with some pictures and fonts spoiled.
class BadAssets : public ::testing::Test {
  protected:
    // Builds a folder that looks like the real one but can be damaged. Everything except graphics
    // is linked whole, while graphics/1x becomes a real directory with one link per file, so a
    // test can take away a single picture and leave the generated assets as they are.
    void SetUp() override {
        const fs::path real = fs::path(SWINGMERE_ASSET_ROOT) / "assets";
        const fs::path root = fs::path(assets.path()) / "assets";
        fs::create_directories(root / "graphics");
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "graphics")
                fs::create_directory_symlink(e.path(), root / e.path().filename());
        fs::create_directory(root / "graphics" / "1x");
        for (const auto& e : fs::directory_iterator(real / "graphics" / "1x"))
            fs::create_symlink(e.path(), root / "graphics" / "1x" / e.path().filename());
        graphics = root / "graphics" / "1x";
    }
    // Removes only the link, not the file it points to.
    void remove(const std::string& name) { fs::remove(graphics / name); }
    void spoil(const std::string& name) {
        // The link has to go first: opening it for writing would follow it and overwrite the
        // generated asset itself.
        fs::remove(graphics / name);
        // Begins like a PNG signature but breaks off after four bytes, so the file exists and
        // still fails to decode.
        std::ofstream(graphics / name, std::ios::binary) << "\x89PNG but not really";
    }

    testing_support::TempDir assets, data;
    fs::path graphics;
};

TEST_F(BadAssets, EachBrokenFileIsLoggedWithItsCauseAndTheGameRuns) {
    // The damage is done before startGame, which reads the files. It covers a picture and a font,
    // each once by absence and once by content that will not decode.
    remove("background-1011-0.png");
    spoil("background-25-0.png");
    remove("font-632.fnt");
    spoil("font-457.png");
    testing_support::FixturePlatform platform{assets.path(), data.path()};
    auto engine = registry::startGame(platform);
    ASSERT_TRUE(engine);
    // True if any trace line contains the part, wherever it stands in the line.
    auto traced = [&](const std::string& part) {
        for (const auto& t : platform.traces)
            if (t.find(part) != std::string::npos) return true;
        return false;
    };
    const char* lines[] = {
        "resources: assets/graphics/1x/background-1011-0.png is missing; drawing nothing",
        "resources: assets/graphics/1x/background-25-0.png will not decode as a picture",
        "resources: assets/graphics/1x/font-632.fnt is missing",
        "resources: assets/graphics/1x/font-457.png will not decode as a picture",
    };
    for (const char* l : lines) EXPECT_TRUE(traced(l)) << l;

    EXPECT_EQ(engine->fonts().font(632), nullptr);
    EXPECT_TRUE(traced("font 632: 632.fnt is missing or empty"));
    // A missing font file must be reported as missing, not also as a file with bad contents.
    EXPECT_FALSE(traced("no common line"));
    for (int i = 0; i < 400; ++i) {
        // The clock is set to the next frame's time before each frame, so the splash runs its
        // course without real waiting.
        platform.setTime(plat::frameTimeMicros(engine->frameIndex() + 1));
        engine->frame();
    }
    EXPECT_TRUE(traced("scene start: 48 splash"));
    EXPECT_TRUE(traced("scene start: 10 menu")) << "the splash went on to the menu";
}

}  // namespace
