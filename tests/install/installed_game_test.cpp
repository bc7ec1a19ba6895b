// The game as a player installs it: `cmake --install` of this build tree into a fresh prefix,
// then played from there in another folder, where nothing but the installed tree is in reach.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "support/game_fixture.h"
#include "support/script_run_suite.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TempDir;

const std::string kScript =
    std::string(SWINGMERE_SOURCE_ROOT) + "/tests/install/reach_the_menu.script";

int exitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file under `root`, by its path relative to it.
std::set<std::string> filesUnder(const fs::path& root) {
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
        root_ = new TempDir;
        const std::string cmd = std::string("'") + SWINGMERE_CMAKE + "' --install '" +
                                SWINGMERE_BUILD_ROOT + "' --prefix '" + root_->path() +
                                "/prefix' >'" + root_->path() + "/install.log' 2>&1";
        installed_ = exitCode(std::system(cmd.c_str())) == 0;
    }
    static void TearDownTestSuite() {
        delete root_;
        root_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(installed_) << "cmake --install failed:\n"
                                << readFile(root_->path() + "/install.log");
    }

    // The prefix as the programs see it (their own folder comes with every link resolved).
    static fs::path prefix() { return fs::canonical(root_->path() + "/prefix"); }
    static fs::path installed(const std::string& path) { return prefix() / path; }

    static inline TempDir* root_ = nullptr;
    static inline bool installed_ = false;
};

TEST_F(InstalledGame, HoldsWhatAPlayerRunsAndNothingElse) {
    std::set<std::string> files = filesUnder(prefix()), assets;
    const std::string assetFolder = std::string(SWINGMERE_INSTALL_DATA_DIR) + "/assets/";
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
    EXPECT_EQ(files, expected) << "no test, benchmark, fuzz target or asset generator";

    // Every asset the build made, and none of the build's bookkeeping.
    std::set<std::string> built;
    for (const std::string& f : filesUnder(fs::path(SWINGMERE_BUILD_ROOT) / "assets"))
        if (!f.ends_with(".stamp")) built.insert(f);
    EXPECT_EQ(assets, built);
    EXPECT_TRUE(assets.count("data/resources.json"));
}

TEST_F(InstalledGame, TheIconsAreThePicturesOfTheirFolders) {
    for (int size : {64, 128, 256}) {
        const std::string px = std::to_string(size);
        const std::string png =
            readFile(installed(std::string(SWINGMERE_INSTALL_SHARE_DIR) + "/icons/hicolor/" + px +
                               "x" + px + "/apps/swingmere.png"));
        ASSERT_GE(png.size(), 24u) << size;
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
    for (const char* line : {"\nExec=swingmere\n", "\nIcon=swingmere\n", "\nName=Swingmere\n",
                             "\nCategories=Game;AdventureGame;\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(fs::exists(installed(std::string(SWINGMERE_INSTALL_BIN_DIR) + "/swingmere")));

    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian: desktop-file-utils)";
    TempDir out;
    const std::string report = out.path() + "/report.txt";
    const int code = exitCode(std::system(
        ("desktop-file-validate '" + entry.string() + "' >'" + report + "' 2>&1").c_str()));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(report), "") << "not even a hint";
}

TEST_F(InstalledGame, PlaysToTheMenuFromAnotherFolderAndKeepsItsFilesInTheUsersDataFolder) {
    TempDir work, home;
    const std::string dump = work.path() + "/dump.jsonl", err = work.path() + "/err.txt";
    const std::string cmd =
        "cd '" + work.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + home.path() +
        "' XDG_DATA_HOME='" + home.path() + "/data' '" +
        installed(std::string(SWINGMERE_INSTALL_BIN_DIR) + "/swingmere").string() +
        "' --headless --script '" + kScript + "' --dump '" + dump + "' 2>'" + err + "'";
    ASSERT_EQ(exitCode(std::system(cmd.c_str())), 0) << readFile(err);

    std::vector<nlohmann::json> lines;
    std::istringstream in(readFile(dump));
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    ASSERT_EQ(lines.size(), 2u) << "the dump step and the closing line";
    EXPECT_EQ(lines[0]["label"], "menu");
    EXPECT_EQ(lines[0]["scene"]["name"], "menu");
    EXPECT_EQ(lines[0]["attributes"]["SELEZ"], "z");

    // The log is the user's; the current folder gets only what the command line named.
    EXPECT_TRUE(fs::exists(home.path() + "/data/Swingmere/Swingmere/swingmere.log"));
    EXPECT_EQ(filesUnder(work.path()), (std::set<std::string>{"dump.jsonl", "err.txt"}));
}

TEST_F(InstalledGame, WithoutItsAssetsEachProgramSaysWhereItLookedAndStops) {
    // The installed assets moved away; the build tree, which holds assets/, is the current folder.
    const fs::path data = installed(SWINGMERE_INSTALL_DATA_DIR);
    fs::rename(data, data.string() + "-away");
    TempDir out;
    for (const char* program : {"swingmere", "swingmere-host"}) {
        const std::string err = out.path() + "/err.txt";
        const std::string cmd =
            "cd '" + std::string(SWINGMERE_BUILD_ROOT) +
            "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
            installed(std::string(SWINGMERE_INSTALL_BIN_DIR) + "/" + program).string() +
            "' >/dev/null 2>'" + err + "'";
        EXPECT_EQ(exitCode(std::system(cmd.c_str())), 1) << program;
        EXPECT_EQ(readFile(err), std::string(program) + ": no assets found: looked in " +
                                     data.string() + "/assets and " + prefix().string() +
                                     "/assets (--assets DIR names their place)\n");
    }
    fs::rename(data.string() + "-away", data);
}

TEST_F(InstalledGame, TheHostLoadsTheGameModuleFromTheInstalledTree) {
    TempDir work, data;
    const std::string host =
        installed(std::string(SWINGMERE_INSTALL_BIN_DIR) + "/swingmere-host").string();
    const std::string log = data.path() + "/swingmere.log";
    // On SDL's dummy drivers, in a folder of its own.
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("SDL_")) env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string dataDir = data.path();
    char* argv[] = {const_cast<char*>(host.c_str()), const_cast<char*>("--data-dir"),
                    const_cast<char*>(dataDir.c_str()), nullptr};
    const int quiet = open("/dev/null", O_WRONLY);
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(work.path().c_str()) != 0) _exit(127);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execve(host.c_str(), argv, envp.data());
        _exit(127);
    }
    close(quiet);
    ASSERT_GT(pid, 0);
    // The game's first scene starts once the module is loaded: its trace reaches the log.
    bool started = false;
    for (int i = 0; i < 1200 && !started; ++i) {
        started = readFile(log).find("scene start: 48 splash") != std::string::npos;
        if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(started) << "the splash never started; the log:\n" << readFile(log);
    EXPECT_EQ(exitCode(status), 0) << "the host stops cleanly when told to";
}

}  // namespace
