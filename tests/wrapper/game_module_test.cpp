// The game module in the host: loaded by its explicit path, run frame by frame, reloaded from
// the home button (really unmapped in between), and never taken from the current folder.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_attributes.h"
#include "platform/frame_clock.h"
#include "tests/wrapper/host_fixture.h"
#include "wrapper/game_loader.h"
#include "wrapper/host_layout.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSplashStart = "scene start: 48 splash";
constexpr const char* kMenuStart = "scene start: 10 menu";

// True while the file is mapped into this process.
bool mapped(const std::string& path) {
    void* h = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

class GameModuleTest : public HostFixture {
  protected:
    void clickHome() { click(wrapper::kHomeRect.x + 10, wrapper::kHomeRect.y + 10); }
    // Runs until the game traces `line`, at most `seconds` more; false when it never does.
    bool runUntilTraced(const std::string& line, double seconds) {
        size_t from = platform().traces.size();
        double end = nowSeconds() + seconds;
        while (nowSeconds() < end) {
            runFrame();
            for (size_t i = from; i < platform().traces.size(); ++i)
                if (platform().traces[i] == line) return true;
            from = platform().traces.size();
        }
        return false;
    }
    std::string saveFile() const { return dataDir() + "/" + eng::GameAttributes::kSlotFile; }
    std::string readFile(const std::string& path) {
        return platform_.readData(fs::path(path).filename().string()).value_or("<none>");
    }
};

TEST_F(GameModuleTest, HomeReloadsAFreshCopyAtTheSplashAndKeepsTheSave) {
    eng::GameAttributes saved;
    saved.set("LENGUAGE", eng::Value("IT"));
    ASSERT_TRUE(saved.saveNow(platform(), [](const std::string&) {}));
    const std::string saveBefore = readFile(saveFile());

    startHost(builtModule());
    ASSERT_TRUE(host().gameRunning());
    EXPECT_EQ(tracedCount(kSplashStart), 1);
    ASSERT_TRUE(runUntilTraced(kMenuStart, 20)) << "the first copy leaves the splash for the menu";
    EXPECT_GT(gameItems(), 0) << "the container shows the game";

    size_t soundsBefore = platform().sounds.size();
    clickHome();
    ASSERT_TRUE(host().gameRunning());
    EXPECT_EQ(tracedCount(kSplashStart), 2) << "the new copy starts from its own beginning";
    EXPECT_EQ(tracedCount("start-up: Swingmere, release mode off"), 2);
    ASSERT_GT(platform().sounds.size(), soundsBefore);
    EXPECT_EQ(platform().sounds[soundsBefore].kind, plat::SoundEvent::StopAll)
        << "the old copy's sounds end with it";
    EXPECT_EQ(readFile(saveFile()), saveBefore);

    // The copy plays on from the splash; the wrapper's exact fit was written once, at its
    // start, and each copy sets its own scale mode again.
    ASSERT_TRUE(runUntilTraced(kMenuStart, 20));
    int exactFit = 0, noScale = 0;
    for (plat::ScaleMode m : platform().scaleModes) {
        exactFit += m == plat::ScaleMode::ExactFit;
        noScale += m == plat::ScaleMode::NoScaleTopLeft;
    }
    EXPECT_EQ(exactFit, 1);
    EXPECT_EQ(noScale, 2);
    EXPECT_EQ(platform().scaleModes.back(), plat::ScaleMode::ShowAllTop);
}

TEST_F(GameModuleTest, UnloadUnmapsTheModuleAndALoadStartsItAgain) {
    const std::string path = builtModule();
    ASSERT_FALSE(mapped(path));
    for (int pass = 0; pass < 2; ++pass) {
        wrapper::GameLoader loader(platform());
        std::string error;
        ASSERT_TRUE(loader.load(path, error)) << error;
        ASSERT_TRUE(loader.start());
        for (int i = 0; i < 20; ++i) {
            platform().setTime(plat::frameTimeMicros(i));
            loader.frame();
        }
        ASSERT_NE(loader.displayList(), nullptr);
        EXPECT_TRUE(mapped(path));
        loader.unload();
        EXPECT_FALSE(mapped(path)) << "pass " << pass;
    }
    EXPECT_EQ(tracedCount(kSplashStart), 2);
}

TEST_F(GameModuleTest, TheModuleMakesItsPicturesWithTheHostsPictureMaker) {
    // A maker of the module's own would count serials the host's renderer already keys other
    // pictures on, and its pictures would hold module code after the unload.
    auto runOnce = [&] {
        wrapper::GameLoader loader(platform());
        std::string error;
        ASSERT_TRUE(loader.load(builtModule(), error)) << error;
        ASSERT_TRUE(loader.start());
        loader.frame();
    };
    runOnce();  // decodes every picture file once; the platform keeps them
    const std::uint64_t before = plat::Image::make(1, 1)->serial;
    runOnce();  // decodes nothing: only the game's own pictures (its loading screen) are made
    const std::uint64_t after = plat::Image::make(1, 1)->serial;
    EXPECT_GT(after, before + 1);
}

TEST_F(GameModuleTest, AHomePressReleasedElsewhereDoesNotReload) {
    startHost(builtModule());
    runFrame();
    press(wrapper::kHomeRect.x + 10, wrapper::kHomeRect.y + 10);
    release(400, 200);
    runFrame();
    EXPECT_EQ(tracedCount(kSplashStart), 1);
    EXPECT_TRUE(host().gameRunning());
}

TEST_F(GameModuleTest, AMissingModuleLeavesTheContainerEmptyUntilHomeFindsIt) {
    testing_support::TempDir folder;
    const std::string path = folder.path() + "/" + wrapper::kGameModuleFile;
    startHost(path);
    runUntil(1);
    EXPECT_FALSE(host().gameRunning());
    EXPECT_EQ(gameItems(), 0) << "the container stays empty";
    EXPECT_FALSE(tracedWith("Game1")) << "a missing module is not reported";
    fs::copy_file(builtModule(), path);
    clickHome();
    EXPECT_TRUE(host().gameRunning());
    EXPECT_EQ(tracedCount(kSplashStart), 1);
}

TEST_F(GameModuleTest, AModulePlantedInTheCurrentFolderIsNeverLoaded) {
    testing_support::TempDir folder;
    const std::string planted = folder.path() + "/" + wrapper::kGameModuleFile;
    fs::copy_file(builtModule(), planted);
    struct WorkIn {
        fs::path before = fs::current_path();
        explicit WorkIn(const fs::path& p) { fs::current_path(p); }
        ~WorkIn() { fs::current_path(before); }
    } workIn(folder.path());

    // The host looks among its own executable's files, which hold no module in the test build.
    const std::string found = wrapper::findGameModule();
    EXPECT_EQ(found, "");
    startHost(found);
    runUntil(1);
    EXPECT_FALSE(host().gameRunning());
    // Nor does a bare or relative name reach dlopen's search.
    wrapper::GameLoader loader(platform());
    std::string error;
    EXPECT_FALSE(loader.load(wrapper::kGameModuleFile, error));
    EXPECT_FALSE(loader.load(std::string("./") + wrapper::kGameModuleFile, error));
    EXPECT_FALSE(mapped(planted));
    EXPECT_EQ(tracedCount(kSplashStart), 0);
}

TEST_F(GameModuleTest, PressesOnTheHostsOverlaysAndStripNeverReachTheGame) {
    // The menu's first cross-promotion button opens its page when clicked.
    const double crossX = 691 + 10, crossY = 10 + 10;
    const std::string crossPage = "https://example.com/cross1";
    startHost(builtModule());
    ASSERT_TRUE(runUntilTraced(kMenuStart, 20));
    runUntil(nowSeconds() + 1);

    push().notify("plain words");
    runFrame();
    click(crossX, crossY);  // dismisses the alert
    ads().loadInterstitial("", false);
    runUntil(nowSeconds() + 2.1);
    ads().showPendingInterstitial();
    runFrame();
    click(crossX, crossY);  // closes the placeholder
    // A press that begins in the strip and is released on the button.
    press(300, 500);
    release(crossX, crossY);
    runFrame();
    EXPECT_TRUE(urlsOpened().empty());

    click(crossX, crossY);
    EXPECT_EQ(urlsOpened(), std::vector<std::string>{crossPage});
}

TEST_F(GameModuleTest, AnInterstitialCoversTheRunningGameWhichPlaysOnUnmuted) {
    startHost(builtModule());
    runFrame();
    ads().loadInterstitial("", false);
    runUntil(2.1);
    ASSERT_EQ(tracedCount(kMenuStart), 0);
    size_t soundsBefore = platform().sounds.size();
    ads().showPendingInterstitial();
    // Under the placeholder the splash runs out and the menu starts on its own time.
    ASSERT_TRUE(runUntilTraced(kMenuStart, 20));
    ASSERT_TRUE(ads().showing());
    EXPECT_GT(gameItems(), 0) << "the game's picture lies under it";
    EXPECT_EQ(platform().lastFrame.items.back().drawer.script, "interstitial");
    // The menu's music starts under it, at full volume.
    ASSERT_GT(platform().sounds.size(), soundsBefore);
    EXPECT_EQ(platform().sounds.back().kind, plat::SoundEvent::Loop);
    EXPECT_DOUBLE_EQ(platform().sounds.back().volume, 1);
}

}  // namespace
