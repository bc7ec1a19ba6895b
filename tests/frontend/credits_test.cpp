// The credits scene and the sound switch: the credits button and its panel guard, the credits'
// loop of a sound the game does not have, and the switch that turns all sound off and on.
#include <gtest/gtest.h>

#include "tests/frontend/screens_kit.h"

namespace {

constexpr int kClick = 380;
constexpr int kSwitch = 450;

class Credits : public ScreensGame {
  protected:
    std::vector<double> volumeChanges() const {
        std::vector<double> out;
        for (const auto& e : soundLog())
            if (e.kind == plat::SoundEvent::Volume) out.push_back(e.volume);
        return out;
    }
};

TEST_F(Credits, TheCreditsButtonLeadsToTheCreditsUnlessAPanelIsAlive) {
    for (bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "panel alive" : "no panel");
        goTo(10, {{"LENGUAGE", "EN"}, {"quenmar", "tollard"}});
        runFor(300);
        if (panel) scene()->createActor(509, 225, 121);
        forgetRecords();
        clickActor("credit");
        if (panel) {
            EXPECT_TRUE(soundsPlayed().empty());
            EXPECT_FALSE(engine().switcher().switching());
            continue;
        }
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
        ASSERT_TRUE(engine().switcher().switching());
        EXPECT_EQ(engine().switcher().state().targetId, 46);
        EXPECT_EQ(engine().switcher().state().outSec, 0.5);
        EXPECT_EQ(engine().switcher().state().inSec, 0.5);
    }
}

// The credits loop sound 408, which has no file: nothing is heard, nothing is stopped, and
// the scene runs on with the menu music.
TEST_F(Credits, TheCreditsLoopTheirMissingMusicOverTheMenuMusic) {
    splashToMenu();
    forgetRecords();
    clickInto("credit", 46);
    runFor(1000);
    ASSERT_EQ(soundLog().size(), 2u);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{kClick, 408}));
    EXPECT_EQ(soundLog()[1].kind, plat::SoundEvent::Loop);
    EXPECT_FALSE(soundLog()[1].fileFound);
    EXPECT_EQ(sceneId(), 46);
    for (const std::string& line : traces())
        EXPECT_EQ(line.find("uncaught"), std::string::npos) << line;

    // BACK leads to the menu, which stops everything and starts its music again.
    forgetRecords();
    clickActor("BACK");
    waitForScene(10);
    ASSERT_GE(soundLog().size(), 2u);
    EXPECT_EQ(soundLog()[0].kind, plat::SoundEvent::StopAll);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{1021});
}

// Each press flips SOUND (unset counts as off), the volume of all sound and the look; the
// switch clicks nothing and looks at neither the selection nor a panel.
TEST_F(Credits, TheSwitchTurnsAllSoundOffAndOn) {
    struct Case {
        const char* name;
        eng::Value start;
        const char* look;  // at creation
        bool afterFirst;
    };
    const Case cases[] = {{"on", true, "true", false},
                          {"off", false, "false", true},
                          {"unset", eng::Value(), "true", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goTo(10,
             {{"LENGUAGE", "EN"}, {"quenmar", "tollard"}, {"SOUND", c.start}, {"SELEZ", "POPUP"}});
        scene()->createActor(509, 225, 121);  // a panel changes nothing for the switch
        eng::Actor* sw = actor("musicONoff");
        ASSERT_NE(sw, nullptr);
        // An unset SOUND names no look: the switch keeps its first picture, "true".
        EXPECT_EQ(sw->animation(), c.look);
        forgetRecords();
        bool on = c.afterFirst;
        for (int press = 0; press < 3; ++press, on = !on) {
            clickActor(kSwitch);
            EXPECT_EQ(attr("SOUND"), eng::Value(on)) << press;
            EXPECT_EQ(engine().volume(), on ? 1 : 0);
            EXPECT_EQ(sw->animation(), on ? "true" : "false");
        }
        EXPECT_EQ(volumeChanges(),
                  (std::vector<double>{c.afterFirst ? 1.0 : 0.0, c.afterFirst ? 0.0 : 1.0,
                                       c.afterFirst ? 1.0 : 0.0}));
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(sceneId(), 10);
        EXPECT_FALSE(engine().switcher().switching());
    }
}

// A switch shows SOUND as it is when it is created, here in the next scene.
TEST_F(Credits, ASwitchCreatedAfterAPressShowsTheNewValue) {
    splashToMenu();
    clickActor(kSwitch);
    ASSERT_EQ(attr("SOUND"), eng::Value(false));
    clickInto("credit", 46);
    EXPECT_EQ(actor("musicONoff")->animation(), "false");
    EXPECT_EQ(engine().volume(), 0);
}

// A saved SOUND false after a restart: the menu's load brings it, and the volume and every
// switch follow it, in the menu and in the room Play continues in; one press turns both on.
TEST_F(Credits, ASavedSoundOffIsSilentAfterARestartAndTheSwitchesSaySo) {
    writeSlot(R"({"LENGUAGE": "EN", "quenmar": "tollard", "SOUND": false,
                  "objMap": {"load": 1}, "LOCtollard": "corridoio2"})");
    relaunch();
    splashToMenu();
    runFor(300);
    ASSERT_EQ(attr("SOUND"), eng::Value(false)) << "restored by the menu's load";
    EXPECT_EQ(engine().volume(), 0);
    EXPECT_EQ(actor("musicONoff")->animation(), "false");

    clickInto("tollardSTbutton", 89);
    EXPECT_EQ(engine().volume(), 0);
    EXPECT_EQ(actor("musicONoff")->animation(), "false") << "the drop-down's switch";
    clickActor(kSwitch);
    EXPECT_EQ(attr("SOUND"), eng::Value(true));
    EXPECT_EQ(engine().volume(), 1);
    EXPECT_EQ(actor("musicONoff")->animation(), "true");
}

// A load without SOUND, or a run whose switch was pressed, keeps sound and switch together.
TEST_F(Credits, TheMenusLoadKeepsTheVolumeAndTheSwitchTogether) {
    struct Case {
        const char* slot;
        bool pressedFirst;  // the switch pressed once before the menu is entered again
        double volume;
        const char* look;
    };
    const Case cases[] = {
        {R"({"LENGUAGE": "EN", "SOUND": true})", true, 1, "true"},
        {R"({"LENGUAGE": "EN"})", true, 0, "false"},
        {R"({"LENGUAGE": "EN", "SOUND": "no"})", true, 0, "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        writeSlot(c.slot);
        relaunch();
        splashToMenu();
        if (c.pressedFirst) clickActor(kSwitch);
        goTo(10, {});
        runFor(300);
        EXPECT_EQ(engine().volume(), c.volume);
        EXPECT_EQ(actor("musicONoff")->animation(), c.look);
        EXPECT_EQ(attr("SOUND").text(), c.look);
    }
}

}  // namespace
