// Reset and its confirmation panel: the button only with a started game, the panel's strict
// press areas, confirm and cancel, and the guard every other menu button honours.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/frontend/frontend_fixture.h"

namespace {

// Drives the Reset button, actor type 66, and the panel of type 509 that it creates, in a menu
// whose save holds a started game. Panel presses are given relative to its top-left corner and
// turned into screen points with these two constants. Confirm acts and saves at once, while cancel
// removes the panel 200 ms later and keeps Play blocked until then. Checks therefore depend on how
// much time has run since a press, and they compare live attributes with the slot to tell a change
// from a saved change.
constexpr double kPanelX = 225, kPanelY = 121;

class ResetPanel : public FrontendFixture {
  protected:
    // The order matters: the base sets up first, the slot is filled next, and only then does the
    // menu open and load it. 220 ms takes the menu past that load.
    void SetUp() override {
        FrontendFixture::SetUp();
        writeSlot(
            R"({"objMap": {"load": 1, "tollard": 2, "portaufficioG": "a"}, "LOCtollard": "corridoio2",
                      "inventariotollard": ["chiave"], "LENGUAGE": "EN", "quenmar": "tollard"})");
        enterMenu();
        advanceMs(220);
    }
    eng::Actor* panel() { return actor("confirmPanel"); }
    void openPanel() {
        pressActor(66);
        ASSERT_NE(panel(), nullptr);
        platform().sounds.clear();
    }
    // A press at a point relative to the panel's top-left corner.
    void pressPanel(double dx, double dy) { press(kPanelX + dx, kPanelY + dy); }
};

TEST_F(ResetPanel, PressOpensOnePanelWithItsLinesAndNoSound) {
    platform().sounds.clear();
    openPanel();
    EXPECT_EQ(panel()->x(), kPanelX);
    EXPECT_EQ(panel()->y(), kPanelY);
    EXPECT_EQ(panel()->layer(), scene()->frontLayer());
    // texts() reads what was drawn, so one frame has to run after the panel is created before its
    // lines can be found.
    advanceFrames(1);
    auto lines = texts(509);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Are you sure?");
    EXPECT_EQ(lines[1].text, "All progress ");
    EXPECT_EQ(lines[2].text, "will be lost.");
    // The three lines stand 35 apart below the panel's top: 121 + 30 = 151, then 186 and 221.
    EXPECT_EQ(lines[0].y, kPanelY + 30);
    EXPECT_EQ(lines[1].y, kPanelY + 65);
    EXPECT_EQ(lines[2].y, kPanelY + 100);
    EXPECT_EQ(lines[0].font, 632);

    pressActor(66);
    EXPECT_EQ(actors(509).size(), 1u) << "a second press opens nothing more";
    EXPECT_TRUE(platform().sounds.empty());
}

TEST_F(ResetPanel, PlayIsSilentAndInertWhileThePanelLives) {
    openPanel();
    pressActor(966);
    // The wait gives a delayed reaction time to show; a switch that started later than the press
    // would be missed without it.
    advanceMs(100);
    EXPECT_TRUE(platform().sounds.empty());
    EXPECT_FALSE(engine().switcher().switching());
    EXPECT_EQ(scriptAttr(actor("tollardSTbutton"), "ActorEvents_966", "_concounter").number(), 1);
    // A new game would have turned portaufficioG from "a" into the table's "c", so these two
    // values show that the press did not start one.
    EXPECT_EQ(objMap("load").number(), 1);
    EXPECT_EQ(objMap("portaufficioG").text(), "a");
    EXPECT_EQ(sceneId(), 10);
}

TEST_F(ResetPanel, ConfirmClearsTheTwoMarkersSavesAndRemovesButtonAndPanel) {
    openPanel();
    // Relative (260, 215) is the screen point (485, 336), inside the confirm area. No time is
    // advanced afterwards: the checks below need the reset and the save to happen within the
    // press.
    pressPanel(260, 215);
    EXPECT_EQ(panel(), nullptr) << "gone at once";
    EXPECT_TRUE(actors(66).empty());
    // load becomes the number 0 and the room the text "0", the pair for which Play chooses a new
    // game.
    EXPECT_TRUE(objMap("load") == eng::Value(0));
    EXPECT_TRUE(attr("LOCtollard") == eng::Value("0"));
    EXPECT_TRUE(slotValue("LOCtollard") == eng::Value("0"));
    EXPECT_TRUE(slotValue("objMap").map()->get("load") == eng::Value(0));
    EXPECT_EQ(slotValue("objMap").map()->get("portaufficioG").text(), "a")
        << "nothing else is cleared";
    EXPECT_EQ(objMap("tollard").number(), 2);
    EXPECT_EQ(attr("inventariotollard").list()->size(), 1u);
    EXPECT_TRUE(platform().sounds.empty());

    pressActor(966);
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 63) << "Play now starts a new game";
}

TEST_F(ResetPanel, CancelRemovesThePanel200MsLaterAndTheGuardHoldsMeanwhile) {
    openPanel();
    pressPanel(90, 215);
    ASSERT_NE(panel(), nullptr);
    advanceMs(150);
    ASSERT_NE(panel(), nullptr);
    // Pressed 150 ms into the first cancel's delay. If it restarted the 200 ms, the panel would
    // stay until 350 ms; the check at 210 ms expects it gone.
    pressPanel(90, 215);  // a further cancel changes nothing
    pressActor(966);
    EXPECT_TRUE(platform().sounds.empty());
    EXPECT_FALSE(engine().switcher().switching());
    advanceMs(60);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(objMap("load").number(), 1);
    EXPECT_EQ(attr("LOCtollard").text(), "corridoio2");
    EXPECT_EQ(platform().writes, 0);

    pressActor(966);
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 89) << "with the panel gone Play continues";
}

TEST_F(ResetPanel, ConfirmStillResetsDuringACancelsDelay) {
    openPanel();
    pressPanel(90, 215);
    advanceMs(50);
    // 50 ms into the cancel's 200 ms the panel still exists and takes presses, so a confirm wins
    // over the pending removal.
    pressPanel(260, 215);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(objMap("load") == eng::Value(0));
}

// A press relative to the panel's corner and the one effect it should have.
struct PanelPress {
    double dx, dy;
    enum { Nothing, Cancel, Confirm } effect;
};

class PanelBounds : public ResetPanel, public ::testing::WithParamInterface<PanelPress> {};

TEST_P(PanelBounds, AreStrict) {
    openPanel();
    pressPanel(GetParam().dx, GetParam().dy);
    // Longer than the cancel's 200 ms delay; checked earlier, a cancel would look the same as a
    // press that did nothing.
    advanceMs(250);
    // Two facts separate the three effects: whether the panel is left tells Nothing from the
    // others, and load, 1 or 0, tells Cancel from Confirm.
    switch (GetParam().effect) {
        case PanelPress::Nothing:
            EXPECT_NE(panel(), nullptr);
            EXPECT_EQ(objMap("load").number(), 1);
            break;
        case PanelPress::Cancel:
            EXPECT_EQ(panel(), nullptr);
            EXPECT_EQ(objMap("load").number(), 1);
            break;
        case PanelPress::Confirm:
            EXPECT_EQ(panel(), nullptr);
            EXPECT_EQ(objMap("load").number(), 0);
            break;
    }
}

// Each edge is tried on the line, where nothing may happen, and half a unit inside. For the cancel
// area's left edge, 47 gives screen x 272 and no effect, 47.5 gives 272.5 and cancels. The point
// (176, 215) lies between the two areas.
INSTANTIATE_TEST_SUITE_P(
    Points, PanelBounds,
    ::testing::Values(
        // cancel area 47 < x < 137, 170 < y < 260
        PanelPress{47, 215, PanelPress::Nothing}, PanelPress{47.5, 215, PanelPress::Cancel},
        PanelPress{136.5, 215, PanelPress::Cancel}, PanelPress{137, 215, PanelPress::Nothing},
        PanelPress{90, 170, PanelPress::Nothing}, PanelPress{90, 170.5, PanelPress::Cancel},
        PanelPress{90, 259.5, PanelPress::Cancel}, PanelPress{90, 260, PanelPress::Nothing},
        // confirm area 215 < x < 306, 170 < y < 260
        PanelPress{215, 215, PanelPress::Nothing}, PanelPress{215.5, 215, PanelPress::Confirm},
        PanelPress{305.5, 215, PanelPress::Confirm}, PanelPress{306, 215, PanelPress::Nothing},
        PanelPress{260, 170, PanelPress::Nothing}, PanelPress{260, 170.5, PanelPress::Confirm},
        PanelPress{260, 259.5, PanelPress::Confirm}, PanelPress{260, 260, PanelPress::Nothing},
        // the rest of the panel
        PanelPress{176, 215, PanelPress::Nothing}, PanelPress{90, 100, PanelPress::Nothing},
        PanelPress{260, 270, PanelPress::Nothing}));

// Uses the base fixture directly, because ResetPanel's SetUp would already have opened a menu on
// its own save.
TEST_F(FrontendFixture, ResetPressReadsLoadAtThePressItself) {
    writeSlot(R"({"objMap": {"load": 1}, "LENGUAGE": "EN", "quenmar": "tollard"})");
    enterMenu();
    advanceMs(220);
    ASSERT_EQ(actor("newgame")->opacity(), 1);
    // Changes the live map after the button has become visible. The press has to read load again:
    // a decision kept from when the button appeared would still open the panel.
    attr("objMap").map()->set("load", 0);
    pressActor(66);
    EXPECT_TRUE(actors(509).empty()) << "shown, but no game at the press";
}

}  // namespace
