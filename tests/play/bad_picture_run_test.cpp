// The headless run with the office background replaced by a hostile file, the room entered by
// `goto` and by Play: the game runs on (exit 0), the room is built, and the file is logged once
// with its cause, where it used to end the game or draw nothing without a word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/script_run_suite.h"

namespace {

namespace fs = std::filesystem;

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(BadPictureRun, TheOfficeWithAHostileBackgroundIsLoggedOnceAndPlayGoesOn) {
    const char* bin = std::getenv("SWINGMERE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
    const std::string office = "assets/graphics/1x/background-884-0.png";
    const struct {
        const char* file;
        const char* line;
    } files[] = {
        // Refused by its header when the assets are read, never decoded.
        {"claims_1e12_pixels.png",
         " will not decode as a picture: it claims 1000000 x 1000000 pixels"},
        {"claims_9e8_pixels.png", " will not decode as a picture: it claims 30000 x 30000 pixels"},
        // A sound header: found out by the decode at the first draw (in a headless run, when the
        // shot first reads its pixels).
        {"corrupt_data.png", " will not decode: its data is damaged"},
        {"bad_checksum.png", " will not decode: its data is damaged (IDAT: CRC error)"},
    };
    for (const auto& f : files)
        for (const char* script : {"office_by_goto.script", "office_by_play.script"}) {
            SCOPED_TRACE(std::string(f.file) + " " + script);
            testing_support::TempDir dir;
            // The generated assets, linked, with the office background replaced.
            const fs::path real = fs::path(SWINGMERE_ASSET_ROOT) / "assets";
            const fs::path root = fs::path(dir.path()) / "root" / "assets";
            fs::create_directories(root / "graphics" / "1x");
            for (const auto& e : fs::directory_iterator(real))
                if (e.path().filename() != "graphics")
                    fs::create_directory_symlink(e.path(), root / e.path().filename());
            for (const auto& e : fs::directory_iterator(real / "graphics" / "1x"))
                if (e.path().filename() != "background-884-0.png")
                    fs::create_symlink(e.path(), root / "graphics" / "1x" / e.path().filename());
            fs::copy_file(fs::path(SWINGMERE_SOURCE_ROOT) / "tests/platform/pictures" / f.file,
                          root.parent_path() / office);
            // A save whose last room is the office, for Play to continue in.
            fs::create_directories(fs::path(dir.path()) / "data");
            std::ofstream(fs::path(dir.path()) / "data" / "mySave.json")
                << R"({"LENGUAGE": "EN", "LOCtollard": "ufficioG", "objMap": {"load": 1}})";

            testing_support::ScriptRun run = testing_support::playScript(
                bin, script, {"--assets", (fs::path(dir.path()) / "root").string()}, dir.path());
            EXPECT_EQ(run.exitCode, 0) << run.errors;
            EXPECT_EQ(count(run.errors, "resources: " + office + f.line), 1u) << run.errors;
            EXPECT_EQ(count(run.errors, "background-884-0.png"), 1u) << run.errors;
            ASSERT_EQ(run.dumps.size(), 2u) << "the dump step and the closing line";
            EXPECT_EQ(run.dumps[0]["scene"]["id"], 85) << run.errors;
        }
}

}  // namespace
