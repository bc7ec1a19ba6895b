// The programs' own files found from the program's folder: the installed tree's layout first,
// then the build tree's, and never the current folder.
#include "platform/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramFiles, TheFirstPlaceThatHoldsTheEntryIsTaken) {
    // A prefix with bin/ and share/swingmere/, and a build tree's program folder app/ below it.
    struct Case {
        const char* name;
        std::vector<const char*> made;  // folders made under the temporary root
        const char* found;              // "" for none
    } cases[] = {
        {"installed", {"p/share/swingmere/assets"}, "p/share/swingmere"},
        {"built", {"p/assets"}, "p"},
        {"the installed tree wins", {"p/share/swingmere/assets", "p/assets"}, "p/share/swingmere"},
        {"neither", {"p/share/swingmere", "p/bin/assets"}, ""},
    };
    for (const Case& c : cases) {
        testing_support::TempDir root;
        fs::create_directories(fs::path(root.path()) / "p/bin");
        for (const char* folder : c.made) fs::create_directories(fs::path(root.path()) / folder);
        std::string looked;
        const fs::path got = plat::firstPlaceHolding(
            fs::path(root.path()) / "p/bin", {"../share/swingmere", ".."}, "assets", looked);
        if (*c.found) {
            EXPECT_EQ(got, fs::path(root.path()) / c.found) << c.name;
        } else {
            EXPECT_TRUE(got.empty()) << c.name << ": " << got;
            EXPECT_EQ(looked,
                      root.path() + "/p/share/swingmere/assets and " + root.path() + "/p/assets")
                << c.name;
        }
    }
}

TEST(ProgramFiles, AnUnknownProgramFolderNeverFallsBackOnTheCurrentOne) {
    testing_support::TempDir root;
    fs::create_directories(fs::path(root.path()) / "assets");
    struct WorkIn {
        fs::path before = fs::current_path();
        explicit WorkIn(const fs::path& p) { fs::current_path(p); }
        ~WorkIn() { fs::current_path(before); }
    } workIn(root.path());
    std::string looked;
    for (const char* folder : {"", "."})
        EXPECT_TRUE(plat::firstPlaceHolding(folder, {"."}, "assets", looked).empty()) << folder;
    EXPECT_EQ(looked, "");
}

}  // namespace
