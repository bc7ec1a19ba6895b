// Sheets the game places nowhere, or only as scenery: the site label button, the sibling
// episode's desk and the credits shortcut, each on a scene of the test's own.
#include <gtest/gtest.h>

#include "engine/graphics.h"
#include "tests/support/game_fixture.h"

namespace {

// These tests enter small scenes that the fixture registers, run frames on the game's clock, and
// read back what the actors drew, played or asked the scene switcher for. State that an actor
// should find when it is created, such as the language, an overlaid asset or the desk's entry in
// objMap, is set before goTo.
constexpr int kClick = 380;

class LeftoverSheets : public GameFixture {
  protected:
    // Scenes of the test's own beside the game's; the credits are the game's.
    void SetUp() override {
        // The base set-up has to come first, since the lines below already use engine().
        GameFixture::SetUp();
        engine().attributes().set("LENGUAGE", "EN");
        engine().attributes().set("quenmar", "tollard");
        engine().attributes().set("SELEZ", "z");
        // Scene 59 is empty: it only has to exist as the target of the desk's door area.
        addScene(59, "sibling");
        addScene(200, "label", R"({"actors":[{"type":444,"x":100,"y":50}]})");
        addScene(201, "desk", R"({"actors":[{"type":555,"x":200,"y":100}]})");
        // The data gives the room as "elsewhere" so that the shortcut test can show the value does
        // not survive.
        addScene(202, "shortcut",
                 R"({"actors":[{"type":185,"x":10,"y":10,)"
                 R"("behaviours":[{"name":"test","values":{"room":"elsewhere"}}]}]})");
    }
    void addScene(int id, const std::string& name, const std::string& json = "{}") {
        engine().addScene(id, name);
        engine().switcher().setSceneData(id, json);
    }
    void setAssetText(const std::string& assetPath, const std::string& text) {
        platform().overlay[assetPath] = text;
    }
    void runFor(double ms) {
        const double until = nowMs() + ms;
        // At least one frame runs, even for 0 ms, and the loop ends on the first frame at or past
        // the deadline, so it can overrun by part of a frame.
        do advanceFrames(1);
        while (nowMs() < until);
    }
    std::vector<plat::TextItem> labelTexts() {
        std::vector<plat::TextItem> out;
        for (const auto& item : displayList().items)
            if (item.drawer.actorType == 444)
                if (const auto* t = std::get_if<plat::TextItem>(&item.what)) out.push_back(*t);
        return out;
    }
    void setDesk(eng::Value state) {
        // get hands back a handle to the stored map, so setting the key changes the game's own
        // objMap without storing it again.
        engine().attributes().get("objMap").map()->set("scrivania", state);
    }
    eng::Value desk() { return objMap("scrivania"); }
};

// The label shows only with a row 48 in `<LANG>testi.txt`, which the game does not ship.
TEST_F(LeftoverSheets, TheSiteLabelShowsOnlyWithItsRow) {
    goTo(200);
    runFor(300);
    EXPECT_TRUE(labelTexts().empty());

    struct Case {
        const char* language;
        int font;
    };
    for (const Case c : {Case{"EN", 632}, Case{"KO", 631}}) {
        SCOPED_TRACE(c.language);
        std::string rows;
        // Rows count from 0: 48 filler rows take 0 to 47, which makes "here" row 48.
        for (int i = 0; i < 48; ++i) rows += "row\r\n";
        engine().attributes().set("LENGUAGE", c.language);
        setAssetText(std::string("assets/data/") + c.language + "testi.txt", rows + "here\r\n");
        goTo(200);
        // 120 ms ends before the 150 ms mark and the further 40 ms passes it, so the pair of
        // checks brackets the moment of reading.
        runFor(120);
        EXPECT_TRUE(labelTexts().empty()) << "read 150 ms in";
        runFor(40);
        const auto texts = labelTexts();
        ASSERT_EQ(texts.size(), 1u);
        // The row's own text "here" is not drawn; its presence lets the label show, and the words
        // come from the setting.
        EXPECT_EQ(texts[0].text, engine().setting("links.main_site"));
        EXPECT_EQ(texts[0].font, c.font);
        EXPECT_EQ(texts[0].y, 50 + 30);
        eng::Actor* button = actor("siteLabelButton");
        plat::DisplayList scratch;
        // A second Graphics on a scratch list measures the text in the same font without adding to
        // the frame under test.
        eng::Graphics g(engine(), scratch);
        g.setFont(c.font);
        // The text is centred on the button. With a width of 200 and a text 61 wide, x is 100 +
        // 100 - 30.5 = 169.5.
        EXPECT_EQ(texts[0].x, 100 + button->width() / 2 - g.textWidth(texts[0].text) / 2.0);
    }
}

TEST_F(LeftoverSheets, TheSiteLabelClicksUnlessAPanelIsAlive) {
    goTo(200);
    clickActor("siteLabelButton");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
    EXPECT_TRUE(urls().empty());
    scene()->createActor(509, 400, 150);
    // Without this the first click's sound would still be in the record and the check below would
    // fail.
    platform().sounds.clear();
    clickActor("siteLabelButton");
    EXPECT_TRUE(soundsPlayed().empty());
    // Two clicks were made but the counter stands at 1, so the click under the panel was not
    // counted.
    EXPECT_EQ(actor("siteLabelButton")->getAttribute("ActorEvents_444", "concounter").number(), 1);
}

TEST_F(LeftoverSheets, ADeskAtThreeSettlesToTwoAboutASecondIn) {
    setDesk(3);
    goTo(201);
    eng::Actor* d = actor("scrivania");
    const double built = nowMs();
    runFor(30);
    EXPECT_EQ(d->animation(), "3");
    while (nowMs() - built < 1000) advanceFrames(1);
    // The loop stops on the first frame at least 1000 ms after entry, and the desk must still be
    // at 3; the change, with its sound, has to fall within the next 40 ms.
    EXPECT_EQ(d->animation(), "3");
    EXPECT_TRUE(soundsPlayed().empty());
    runFor(40);
    EXPECT_EQ(d->animation(), "2");
    // looseEq accepts the state as the number 2 or the text "2".
    EXPECT_TRUE(eng::looseEq(desk(), eng::Value(2)));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{467});
}

// Presses count only with nothing selected, strictly inside each area, and in the right state.
TEST_F(LeftoverSheets, DeskPresses) {
    struct Case {
        const char* name;
        int state;
        const char* selection;
        double dx, dy;  // from the desk's top-left
        bool leaves;    // asks for the sibling's scene
        bool gives;     // hands over its item
    };
    // The bound rows press exactly on an edge, x 84 for the door area and y 53 for the item area,
    // and must do nothing. Other rows change only the state or the selection.
    const Case cases[] = {
        {"door area at 4", 4, "z", 200, 35, true, false},
        {"door area bound at 4", 4, "z", 84, 35, false, false},
        {"door area, item selected", 4, "chiaveSEL", 200, 35, false, false},
        {"item area at 4", 4, "z", 130, 50, false, false},
        {"item area at 2", 2, "z", 130, 50, false, true},
        {"item area bound at 2", 2, "z", 130, 53, false, false},
        {"item area at 2, item selected", 2, "chiaveSEL", 130, 50, false, false},
        {"item area at 1", 1, "z", 130, 50, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setDesk(c.state);
        // A new list for each row keeps an item handed over in an earlier row out of the size
        // check.
        engine().attributes().set("inventariotollard", eng::Value::newList());
        engine().attributes().set("SELEZ", c.selection);
        goTo(201);
        runFor(30);
        eng::Actor* d = actor("scrivania");
        click(d->x() + c.dx, d->y() + c.dy);
        EXPECT_EQ(engine().switcher().switching(), c.leaves);
        if (c.leaves) {
            EXPECT_EQ(engine().switcher().state().targetId, 59);
            EXPECT_EQ(engine().switcher().state().outSec, 0.4);
            EXPECT_EQ(engine().switcher().state().inSec, 0.4);
            // Lets the two 0.4 s fades finish, so the next row does not start with a switch still
            // under way.
            runFor(1000);
        }
        eng::ListPtr inventory = engine().attributes().get("inventariotollard").list();
        EXPECT_EQ(inventory->size(), c.gives ? 1u : 0u);
        if (c.gives) {
            EXPECT_EQ((*inventory)[0].text(), "disco4");
            EXPECT_TRUE(eng::looseEq(desk(), eng::Value(1)));
            EXPECT_EQ(d->animation(), "1");
        } else if (!c.leaves) {
            // A press that neither leaves nor gives must also leave the stored state as it was.
            EXPECT_TRUE(eng::looseEq(desk(), eng::Value(c.state)));
        }
    }
}

TEST_F(LeftoverSheets, TheShortcutShowsTheCreditsAtOnceWhateverItsRoom) {
    goTo(202);
    EXPECT_EQ(actor("pointer")->getAttribute("test", "room").text(), "manu");
    pressActor("pointer");
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 46);
    EXPECT_EQ(engine().switcher().state().outSec, 0);
    EXPECT_EQ(engine().switcher().state().inSec, 0);
    // With both fades at 0, a single frame is enough to complete the switch.
    advanceFrames(1);
    EXPECT_EQ(sceneId(), 46);
}

}  // namespace
