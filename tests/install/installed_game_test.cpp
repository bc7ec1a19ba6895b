// The game as a player installs it: `cmake --install` of this build tree into a fresh prefix,
// then played from there in another folder, where nothing but the installed tree is in reach.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/game_fixture.h"
#include "support/process_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::runProcess;
using testing_support::TempDir;

// Installs the build into a temporary prefix and checks the result as a list of files, as desktop
// data and by running its programs. The suite's set-up installs once and keeps the outcome in
// static fields, which the set-up of each test asserts before its body runs. Tests reach the tree
// through the resolved prefix and judge child processes by exit code, output and the files they
// leave. They share that one tree, so a test that changes it must restore it before it ends.
const std::string kScript =
    std::string(SWINGMERE_SOURCE_ROOT) + "/tests/install/reach_the_menu.script";

// Every file under `root`, by its path relative to it.
std::set<std::string> filesUnder(const fs::path& root) {
    // With the error code, a root that can't be opened gives an empty set instead of an exception,
    // and an error during the walk ends it with the files found so far.
    std::set<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (!it->is_directory()) files.insert(fs::relative(it->path(), root).string());
    return files;
}

class InstalledGame : public ::testing::Test {
  protected:
    // One install for the tests of this process (CTest runs each test in a process of its own).
    static void SetUpTestSuite() {
        // Lives from here to the suite's tear-down, so the folder outlasts every test that uses
        // it.
        root_ = new TempDir;
        const testing_support::ProcessRun run =
            runProcess({SWINGMERE_CMAKE, "--install", SWINGMERE_BUILD_ROOT, "--prefix",
                        root_->path() + "/prefix"});
        // The result is only stored here; SetUp reports a failure in each test, together with both
        // output streams.
        installed_ = run.exitCode == 0;
        installLog_ = run.out + run.err;
    }
    static void TearDownTestSuite() {
        delete root_;
        root_ = nullptr;
    }
    // A fatal failure here keeps the test body from running. Without it, prefix() would throw on a
    // folder that was never made, hiding the install log.
    void SetUp() override { ASSERT_TRUE(installed_) << "cmake --install failed:\n" << installLog_; }

    // The prefix as the programs see it (their own folder comes with every link resolved).
    static fs::path prefix() { return fs::canonical(root_->path() + "/prefix"); }
    // `path` must be relative: joining an absolute one would drop the prefix.
    static fs::path installed(const std::string& path) { return prefix() / path; }

    static inline TempDir* root_ = nullptr;
    static inline bool installed_ = false;
    static inline std::string installLog_;
};

TEST_F(InstalledGame, HoldsWhatAPlayerRunsAndNothingElse) {
    std::set<std::string> files = filesUnder(prefix()), assets;
    const std::string assetFolder = std::string(SWINGMERE_INSTALL_DATA_DIR) + "/assets/";
    // Moves the assets out of `files` into their own set, with the folder cut off, so
    // "data/resources.json" can be compared with the build's name for it. `erase` returns the next
    // element, so only the other branch steps the iterator.
    for (auto it = files.begin(); it != files.end();) {
        if (it->starts_with(assetFolder)) {
            assets.insert(it->substr(assetFolder.size()));
            it = files.erase(it);
        } else {
            ++it;
        }
    }
    const std::string bin = SWINGMERE_INSTALL_BIN_DIR, share = SWINGMERE_INSTALL_SHARE_DIR;
    const std::set<std::string> expected = {
        bin + "/swingmere",
        bin + "/swingmere-host",
        std::string(SWINGMERE_INSTALL_MODULE_DIR) + "/Game1.so",
        std::string(SWINGMERE_INSTALL_MODULE_DIR) + "/swingmere-window.so",
        share + "/applications/swingmere.desktop",
        share + "/icons/hicolor/64x64/apps/swingmere.png",
        share + "/icons/hicolor/128x128/apps/swingmere.png",
        share + "/icons/hicolor/256x256/apps/swingmere.png",
        std::string(SWINGMERE_INSTALL_DOC_DIR) + "/README.md",
        std::string(SWINGMERE_INSTALL_DOC_DIR) + "/copyright",
    };
    // Comparing whole sets fails on a missing file as well as on an extra one.
    EXPECT_EQ(files, expected) << "no test, benchmark, fuzz target or asset generator";

    // Every asset the build made, and none of the build's bookkeeping.
    std::set<std::string> built;
    for (const std::string& f : filesUnder(fs::path(SWINGMERE_BUILD_ROOT) / "assets"))
        if (!f.ends_with(".stamp")) built.insert(f);
    EXPECT_EQ(assets, built);
    // Two empty sets would also be equal, so one known asset has to be present.
    EXPECT_TRUE(assets.count("data/resources.json"));
}

TEST_F(InstalledGame, TheIconsAreThePicturesOfTheirFolders) {
    for (int size : {64, 128, 256}) {
        const std::string px = std::to_string(size);
        const std::string png =
            readFile(installed(std::string(SWINGMERE_INSTALL_SHARE_DIR) + "/icons/hicolor/" + px +
                               "x" + px + "/apps/swingmere.png"));
        // A PNG starts with an 8-byte signature, a 4-byte chunk length and the 4-byte type "IHDR",
        // then width at 16 and height at 20. The reads below therefore need 24 bytes.
        ASSERT_GE(png.size(), 24u) << size;
        // Reads four bytes, highest first: 00 00 01 00 gives 256. The cast to an unsigned byte
        // matters for 128, whose last byte is 0x80 and would be sign-extended where char is
        // signed.
        auto be32 = [&](std::size_t at) {
            std::uint32_t v = 0;
            for (std::size_t i = 0; i < 4; ++i) v = v << 8 | std::uint8_t(png[at + i]);
            return v;
        };
        EXPECT_EQ(png.substr(12, 4), "IHDR") << size;
        EXPECT_EQ(be32(16), std::uint32_t(size)) << "width";
        EXPECT_EQ(be32(20), std::uint32_t(size)) << "height";
    }
}

TEST_F(InstalledGame, TheDesktopEntryIsValidAndNamesTheInstalledProgramAndIcon) {
    const fs::path entry =
        installed(std::string(SWINGMERE_INSTALL_SHARE_DIR) + "/applications/swingmere.desktop");
    const std::string text = readFile(entry);
    // The newlines on both sides make each entry match a whole line, so "Exec=swingmere" followed
    // by arguments would fail.
    for (const char* line : {"\nExec=swingmere\n", "\nIcon=swingmere\n", "\nName=Swingmere\n",
                             "\nCategories=Game;AdventureGame;\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(fs::exists(installed(std::string(SWINGMERE_INSTALL_BIN_DIR) + "/swingmere")));

    const testing_support::ProcessRun check = runProcess({"desktop-file-validate", entry.string()});
    // Exit code 127 with no output at all is taken as the validator being absent. Any output means
    // it ran, and the checks below then apply. The skip comes last, so the text checks above count
    // either way.
    if (check.exitCode == 127 && check.out.empty() && check.err.empty())
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian: desktop-file-utils)";
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.out + check.err, "") << "not even a hint";
}

TEST_F(InstalledGame, PlaysToTheMenuFromAnotherFolderAndKeepsItsFilesInTheUsersDataFolder) {
    TempDir work, home;
    const std::string dump = work.path() + "/dump.jsonl";
    // The home and data folders point into a temporary folder, so the run neither reads nor writes
    // the real user's files. The dump gets a full path inside the work folder, where the last
    // check expects it.
    const testing_support::ProcessRun run = runProcess(
        {installed(std::string(SWINGMERE_INSTALL_BIN_DIR) + "/swingmere").string(), "--headless",
         "--script", kScript, "--dump", dump},
        {.workDir = work.path(),
         .environment = {"HOME=" + home.path(), "XDG_DATA_HOME=" + home.path() + "/data"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::vector<nlohmann::json> lines = testing_support::jsonLines(readFile(dump));
    // Fatal, because the checks below index into `lines`.
    ASSERT_EQ(lines.size(), 2u) << "the dump step and the closing line";
    EXPECT_EQ(lines[0]["label"], "menu");
    EXPECT_EQ(lines[0]["scene"]["name"], "menu");
    EXPECT_EQ(lines[0]["attributes"]["SELEZ"], "z");

    // The log is the user's; the current folder gets only what the command line named.
    EXPECT_TRUE(fs::exists(home.path() + "/data/Swingmere/Swingmere/swingmere.log"));
    EXPECT_EQ(filesUnder(work.path()), (std::set<std::string>{"dump.jsonl"}));
}

TEST_F(InstalledGame, WithoutItsAssetsEachProgramSaysWhereItLookedAndStops) {
    // The installed assets moved away; the build tree, which holds assets/, is the current folder.
    const fs::path data = installed(SWINGMERE_INSTALL_DATA_DIR);
    // Renamed within the same parent folder, so nothing is copied and the way back is a single
    // rename.
    fs::rename(data, data.string() + "-away");
    for (const char* program : {"swingmere", "swingmere-host"}) {
        const testing_support::ProcessRun run =
            runProcess({installed(std::string(SWINGMERE_INSTALL_BIN_DIR) + "/" + program).string()},
                       {.workDir = SWINGMERE_BUILD_ROOT});
        // The checks in this loop are non-fatal, so a failure still reaches the rename that puts
        // the assets back.
        EXPECT_EQ(run.exitCode, 1) << program;
        // The whole message is compared, including the order of the two places: the installed data
        // folder first, then the prefix itself. The paths match because `data` and prefix() are
        // both resolved.
        EXPECT_EQ(run.err, std::string(program) + ": no assets found: looked in " + data.string() +
                               "/assets and " + prefix().string() +
                               "/assets (--assets DIR names their place)\n");
    }
    // Other tests in the same process use this tree and need its assets.
    fs::rename(data.string() + "-away", data);
}

TEST_F(InstalledGame, TheHostLoadsTheGameModuleFromTheInstalledTree) {
    // The log goes to `data`, apart from the current folder `work`, so the host can't rely on
    // files lying where it was started.
    TempDir work, data;
    const std::string host =
        installed(std::string(SWINGMERE_INSTALL_BIN_DIR) + "/swingmere-host").string();
    const std::string log = data.path() + "/swingmere.log";
    // On SDL's dummy drivers, in a folder of its own.
    testing_support::BackgroundProcess running(
        {host, "--data-dir", data.path()},
        {.workDir = work.path(),
         .environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}});
    ASSERT_TRUE(running.started());
    // The game's first scene starts once the module is loaded: its trace reaches the log.
    bool started = false;
    // Polls the log every 50 ms, with at most 1200 × 50 ms = 60 s of waiting, and ends as soon as
    // the splash is traced.
    for (int i = 0; i < 1200 && !started; ++i) {
        started = readFile(log).find("scene start: 48 splash") != std::string::npos;
        if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Stopped before the checks, so the host has ended even when the splash never came, and a
    // failure prints the log as the host left it.
    const int code = running.stop();
    EXPECT_TRUE(started) << "the splash never started; the log:\n" << readFile(log);
    EXPECT_EQ(code, 0) << "the host stops cleanly when told to";
}

}  // namespace
