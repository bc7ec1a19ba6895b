// The user's data folder as the desktop's conventions place it, found without SDL.
#include "platform/user_data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "support/game_fixture.h"
#include "support/process_run.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's length (unset for nullopt).
class EnvSetting {
  public:
    EnvSetting(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string before the variable changes, since setenv or unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvSetting() {
        // A variable that was unset before is unset again, not left as an empty string.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserDataFolder, FollowsXdgDataHomeElseTheHomeFolder) {
    testing_support::TempDir root;
    const std::string r = root.path();
    struct Case {
        const char* name;
        std::optional<std::string> xdg, home;
        std::string want;  // "" for none
    } cases[] = {
        {"XDG_DATA_HOME", r + "/xdg", r + "/home", r + "/xdg/Swingmere/Swingmere"},
        {"with a trailing slash", r + "/xdg/", r + "/home", r + "/xdg/Swingmere/Swingmere"},
        {"unset", std::nullopt, r + "/home", r + "/home/.local/share/Swingmere/Swingmere"},
        {"empty", "", r + "/home", r + "/home/.local/share/Swingmere/Swingmere"},
        {"relative, so ignored", "xdg", r + "/home", r + "/home/.local/share/Swingmere/Swingmere"},
        {"no home either", std::nullopt, std::nullopt, ""},
        {"a file in the way", r + "/file", r + "/home", ""},
    };
    // A plain file where the last row's XDG_DATA_HOME points, so no folder can be made below it.
    // That row wants "" although its HOME would do: a failure there does not fall back to the home
    // folder.
    std::ofstream(r + "/file") << "not a folder";
    for (const Case& c : cases) {
        // Both are put back at the end of each pass, so no row sees another's settings. Folders do
        // stay: the first row has to create xdg and its subfolders, the second finds them there.
        EnvSetting xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        const std::string got = plat::userDataFolder();
        EXPECT_EQ(got, c.want) << c.name;
        if (c.want.empty()) continue;
        EXPECT_TRUE(fs::is_directory(got)) << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(got.c_str(), &st), 0);
        // The mask drops the file type bits, leaving exactly read, write and search for the owner.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << c.name << ": the folder is the user's alone";
    }
}

// A headless run given no --data-dir keeps its save and log in that folder, and loads no SDL
// to find it.
TEST(UserDataFolder, AHeadlessRunWithNoDataFolderGivenUsesItWithoutSdl) {
    const char* bin = std::getenv("SWINGMERE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
    testing_support::TempDir home;
    const std::string script = home.path() + "/s.script";
    std::ofstream(script) << "frames 2\ndump\n";
    // The empty XDG_DATA_HOME sends the run to .local/share under the temporary HOME.
    // LD_DEBUG=files makes the dynamic loader name the libraries it loads on standard error, which
    // the search below relies on.
    const testing_support::ProcessRun r = testing_support::runProcess(
        {bin, "--headless", "--script", script},
        {.environment = {"HOME=" + home.path(), "XDG_DATA_HOME=", "LD_DEBUG=files"}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("swingmere-window.so"), std::string::npos) << "SDL was loaded";
    EXPECT_TRUE(fs::exists(home.path() + "/.local/share/Swingmere/Swingmere/swingmere.log"));
}

}  // namespace
