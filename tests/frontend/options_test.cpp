// The options drop-down in a room of the real game: it opens over the navigation arrows and
// closes again, its sound switch works inside it, and its menu item leads back to the menu,
// whose reload restores the selection saved at the room's start.
#include <gtest/gtest.h>

#include "tests/frontend/screens_kit.h"

namespace {

constexpr int kClick = 380;

class RoomOptions : public ScreensGame {
  protected:
    void SetUp() override {
        ScreensGame::SetUp();
        splashToMenu();
        goTo("STARTtollard");
        runFor(200);  // past the room's autosave
    }
    bool isOpen() { return actor("optionsButton")->getAttribute("optionsB", "open").boolean(); }
    std::vector<double> arrowOpacities() {
        std::vector<double> out;
        for (const eng::ActorRef& a : scene()->actorsOfGroup(5)) out.push_back(a->opacity());
        return out;
    }
    std::vector<double> itemXs() {
        std::vector<double> out;
        for (const eng::ActorRef& a : scene()->actorsOfGroup(7)) out.push_back(a->x());
        return out;
    }
};

TEST_F(RoomOptions, OpensOverTheArrowsAndClosesAgain) {
    ASSERT_NE(actor("optionsButton"), nullptr);
    EXPECT_EQ(actor("optionsButton")->getAttribute("optionsB", "open"), eng::Value(false));
    const size_t arrows = arrowOpacities().size();
    ASSERT_GE(arrows, 1u);
    EXPECT_EQ(itemXs(), std::vector<double>(4, -380));

    forgetRecords();
    clickActor("optionsButton");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(attr("SELEZ").text(), "POPUP");
    EXPECT_EQ(arrowOpacities(), std::vector<double>(arrows, 0));
    EXPECT_EQ(itemXs(), std::vector<double>(4, 30));

    // The hidden arrow to the corridor takes no press.
    clickActor("DX");
    runFor(100);
    EXPECT_FALSE(engine().switcher().switching());

    clickActor("optionsButton");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_EQ(arrowOpacities(), std::vector<double>(arrows, 1));
    EXPECT_EQ(itemXs(), std::vector<double>(4, -380));
}

TEST_F(RoomOptions, TheSwitchInsideTogglesAndLeavesTheDropDownOpen) {
    clickActor("optionsButton");
    eng::Actor* sw = actor("musicONoff");
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->animation(), "true");
    clickActor("musicONoff");
    EXPECT_EQ(attr("SOUND"), eng::Value(false));
    EXPECT_EQ(engine().volume(), 0);
    EXPECT_EQ(sw->animation(), "false");
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(attr("SELEZ").text(), "POPUP");
}

// All sounds stop at the press and the click sounds; 100 ms later the menu's 0.5 s fades
// begin. The selection is left at "POPUP" until the menu's load brings back the saved "z".
TEST_F(RoomOptions, ItsMenuItemReturnsToTheMenu) {
    clickActor("optionsButton");
    forgetRecords();
    pressActor("menuBack");
    ASSERT_GE(soundLog().size(), 2u);
    EXPECT_EQ(soundLog()[0].kind, plat::SoundEvent::StopAll);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
    EXPECT_FALSE(engine().switcher().switching());
    runFor(110);
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 10);
    EXPECT_EQ(engine().switcher().state().outSec, 0.5);
    EXPECT_EQ(engine().switcher().state().inSec, 0.5);
    EXPECT_EQ(attr("SELEZ").text(), "POPUP");
    waitForScene(10);
    runFor(100);
    EXPECT_EQ(attr("SELEZ").text(), "z");
}

}  // namespace
