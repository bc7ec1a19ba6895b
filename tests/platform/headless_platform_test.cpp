// The headless runtime keeps its recordings only when they are switched on: a live run plays
// for hours and must not grow, yet its log and its save still work.
#include "platform/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/files.h"
#include "support/game_fixture.h"

namespace {

// Every kind of call the runtime can record, once.
void playEveryCall(plat::HeadlessPlatform& p) {
    p.setScaleMode(plat::ScaleMode::NoScaleTopLeft);
    p.setIdleMode(true);
    p.loadImage("assets/graphics/1x/none.png");
    p.readText("assets/data/none.txt");
    p.playSound("assets/sfx/1.ogg", false);
    p.playSound("assets/sfx/2.ogg", true);
    p.stopAllSounds();
    p.setVolume(0.5);
    p.openUrl("https://example.com/a");
    p.trace("plain line");
    p.traceFrom("placed line", "core/x.cpp:1 f");
    plat::DisplayList frame;
    frame.background = plat::Color{1, 2, 3};
    p.present(frame);
}

TEST(HeadlessPlatform, RecordsOnlyWhenSwitchedOn) {
    for (bool recording : {false, true}) {
        SCOPED_TRACE(recording ? "recording" : "live");
        testing_support::TempDir dir;
        plat::HeadlessPlatform p(".", dir.path());
        p.recording = recording;
        p.keepFrames = true;
        playEveryCall(p);
        const size_t n = recording ? 1 : 0;
        EXPECT_EQ(p.scaleModes.size(), n);
        EXPECT_EQ(p.idleModes.size(), n);
        EXPECT_EQ(p.imagesLoaded.size(), n);
        EXPECT_EQ(p.textsRead.size(), n);
        EXPECT_EQ(p.sounds.size(), recording ? 4u : 0u);
        EXPECT_EQ(p.urls.size(), n);
        EXPECT_EQ(p.traces.size(), recording ? 2u : 0u);
        EXPECT_EQ(p.frames.size(), n);
        EXPECT_EQ((p.lastFrame.background == plat::Color{1, 2, 3}), recording);
        // What the run itself needs holds either way: the volume, the log, the save.
        EXPECT_EQ(p.volume, 0.5);
        const std::string text =
            testing_support::readFile(std::filesystem::path(dir.path()) / "swingmere.log");
        EXPECT_NE(text.find("plain line"), std::string::npos);
        EXPECT_NE(text.find("placed line  [core/x.cpp:1 f]"), std::string::npos);
        EXPECT_TRUE(p.writeData("mySave.json", "{}"));
        EXPECT_EQ(p.readData("mySave.json").value_or(""), "{}");
    }
}

}  // namespace
