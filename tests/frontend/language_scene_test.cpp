// The language scene: its flags, their frame and hover, a press that chooses and saves, the
// menu's language button that leads there, the inert desk, and the way back to a menu in the
// chosen language.
#include <gtest/gtest.h>

#include "engine/text_assets.h"
#include "tests/frontend/screens_kit.h"

namespace {

constexpr int kClick = 380;
constexpr int kFlag = 459;
const char* const kCodes[] = {"IT", "EN", "ES", "FR", "RU"};  // the flags in data order

class LanguageScene : public ScreensGame {
  protected:
    void enterLingue(const std::string& language) {
        goTo(45, {{"LENGUAGE", language}, {"quenmar", "tollard"}});
        runFor(40);  // the flags show their language 20 ms in
    }
    eng::Actor* flag(const std::string& code) {
        for (eng::Actor* a : actors(kFlag))
            if (a->getAttribute("linguaQB", "L").text() == code) return a;
        ADD_FAILURE() << "no flag " << code;
        return nullptr;
    }
    // The yellow frames drawn by the flags in the last frame, as the flag each one surrounds.
    std::vector<std::string> framedFlags() {
        std::vector<std::string> out;
        for (const auto& s : drawnBy<plat::ShapeItem>(kFlag)) {
            EXPECT_EQ(s.shape, plat::Shape::Rect);
            EXPECT_FALSE(s.filled);
            EXPECT_EQ(s.strokeWidth, 3);
            EXPECT_EQ(s.color, (plat::Color{255, 255, 0, 255}));
            EXPECT_EQ(s.w, 95);
            EXPECT_EQ(s.h, 63);
            for (const char* code : kCodes) {
                eng::Actor* f = flag(code);
                if (f && s.x == f->x() + 13 && s.y == f->y() + 13) out.push_back(code);
            }
        }
        return out;
    }
};

TEST_F(LanguageScene, EachFlagShowsItsLanguageAndOnlyTheLanguageInForceIsFramed) {
    enterLingue("EN");
    ASSERT_EQ(actors(kFlag).size(), 5u);
    for (const char* code : kCodes) EXPECT_EQ(flag(code)->animation(), code);
    EXPECT_EQ(framedFlags(), std::vector<std::string>{"EN"});

    // A language without a flag frames none.
    engine().attributes().set("LENGUAGE", "DE");
    advanceFrames(1);
    EXPECT_TRUE(framedFlags().empty());
}

// A press clicks, sets the language, saves and leaves the scene as it is; the frame stands on
// the pressed flag in the frame drawn right after the press.
TEST_F(LanguageScene, APressChoosesTheLanguageAndSavesAtOnce) {
    struct Case {
        const char* before;
        const char* pressed;
    };
    const Case cases[] = {{"EN", "FR"}, {"FR", "FR"}, {"IT", "RU"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.pressed);
        enterLingue(c.before);
        forgetRecords();
        const int writes = platform().writes;
        eng::Actor* pressed = flag(c.pressed);
        ASSERT_NE(pressed, nullptr);
        auto [x, y] = pressed->hitCenter();
        press(x, y);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
        EXPECT_EQ(attr("LENGUAGE").text(), c.pressed);
        EXPECT_EQ(platform().writes, writes + 1);
        EXPECT_EQ(slotValue("LENGUAGE").text(), c.pressed);
        EXPECT_EQ(framedFlags(), std::vector<std::string>{c.pressed});
        release(x, y);
        runFor(300);
        EXPECT_EQ(sceneId(), 45);
        EXPECT_FALSE(engine().switcher().switching());
        for (const char* code : kCodes) EXPECT_EQ(flag(code)->animation(), code);
    }
}

// Before any game the slot gets the attributes as they stand: no "load", so Play still starts
// a new game.
TEST_F(LanguageScene, AFlagSavesEvenBeforeAnyGame) {
    enterLingue("EN");
    ASSERT_FALSE(platform().readData(eng::GameAttributes::kSlotFile));
    clickActor(kFlag, 5);
    EXPECT_EQ(slotValue("LENGUAGE").text(), "RU");
    eng::Value stored = slotValue("objMap");
    ASSERT_TRUE(stored.isMap());
    EXPECT_FALSE(stored.map()->has("load"));
}

TEST_F(LanguageScene, FlagsBrightenWhileThePointerIsOverThem) {
    enterLingue("EN");
    eng::Actor* es = flag("ES");
    eng::Actor* fr = flag("FR");
    move(es->x() + 60, es->y() + 40);
    EXPECT_DOUBLE_EQ(es->brightness(), 0.10);
    EXPECT_EQ(fr->brightness(), 0);
    move(fr->x() + 60, fr->y() + 40);
    EXPECT_EQ(es->brightness(), 0) << "leaving removes the filter";
    EXPECT_DOUBLE_EQ(fr->brightness(), 0.10);
    move(400, 460);
    EXPECT_EQ(fr->brightness(), 0);
}

// The menu's language button: a click and the language scene with 0.2 s fades, unless the
// reset panel is alive; then nothing at all, though it still brightens under the pointer.
TEST_F(LanguageScene, TheLanguageButtonLeadsHereUnlessAPanelIsAlive) {
    for (bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "panel alive" : "no panel");
        goTo(10, {{"LENGUAGE", "EN"}, {"quenmar", "tollard"}});
        runFor(300);
        if (panel) scene()->createActor(509, 225, 121);
        forgetRecords();
        eng::Actor* button = actor("buttonL");
        ASSERT_NE(button, nullptr);
        move(400, 470);  // from off the button, so the pointer enters it
        move(button->x() + 40, button->y() + 40);
        EXPECT_DOUBLE_EQ(button->brightness(), 0.10);
        clickActor("buttonL");
        if (panel) {
            EXPECT_TRUE(soundsPlayed().empty());
            EXPECT_FALSE(engine().switcher().switching());
        } else {
            EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
            ASSERT_TRUE(engine().switcher().switching());
            EXPECT_EQ(engine().switcher().state().targetId, 45);
            EXPECT_EQ(engine().switcher().state().outSec, 0.2);
            EXPECT_EQ(engine().switcher().state().inSec, 0.2);
            waitForScene(45);
        }
        if (panel) {
            move(400, 470);
            EXPECT_EQ(button->brightness(), 0);
        }
    }
}

// The sibling episode's desk stands as scenery: with its key unset no press does anything.
TEST_F(LanguageScene, TheDeskIgnoresEveryPress) {
    for (const char* selection : {"z", "chiaveSEL", "POPUP"}) {
        SCOPED_TRACE(selection);
        enterLingue("EN");
        engine().attributes().set("SELEZ", selection);
        eng::Actor* desk = actor("scrivania");
        ASSERT_NE(desk, nullptr);
        const std::string look = desk->animation();
        forgetRecords();
        // Where the sibling's scene door and its item would be, and elsewhere on the desk.
        for (auto [dx, dy] : {std::pair{200.0, 35.0}, {130.0, 40.0}, {300.0, 150.0}})
            click(desk->x() + dx, desk->y() + dy);
        runFor(1200);
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_FALSE(engine().switcher().switching());
        EXPECT_EQ(desk->animation(), look);
        EXPECT_TRUE(objMap("scrivania").isNull());
    }
}

// On a first run nothing has set the fade yet: BACK fades out and in over 0.4 s.
TEST_F(LanguageScene, BackLeavesWithTheStartFadeOnAFirstRun) {
    splashToMenu();
    clickInto("buttonL", 45);
    clickActor("BACK");
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 10);
    EXPECT_EQ(engine().switcher().state().outSec, 0.4);
    EXPECT_EQ(engine().switcher().state().inSec, 0.4);
    waitForScene(10);
}

// A started game in English; French is chosen in the language scene; back in the menu the
// title, Play and Reset read French. Every language carries the same title, so the French file
// gets a title of its own here to tell them apart.
TEST_F(LanguageScene, BackInTheMenuTheLabelsAreInTheChosenLanguage) {
    writeSlot(R"({"LENGUAGE": "EN", "quenmar": "tollard", "objMap": {"load": 1},)"
              R"( "LOCtollard": "STARTtollard"})");
    const std::string french = engine().readText("FRobjtollard.txt");
    platform().overlay["assets/data/FRobjtollard.txt"] = "Titre" + french.substr(french.find('\r'));
    const std::vector<std::string> rows = eng::rows(engine().readText("FRobjtollard.txt"));

    splashToMenu();
    runFor(300);
    EXPECT_EQ(textsBy(966), std::vector<std::string>{"Play"});
    clickInto("buttonL", 45);
    clickActor(kFlag, 4);
    ASSERT_EQ(attr("LENGUAGE").text(), "FR");
    clickActor("BACK");
    waitForScene(10);
    runFor(300);

    std::vector<std::string> titles;
    for (const std::string& t : textsBy(-1))
        if (t.starts_with("- ")) titles.push_back(t);
    EXPECT_EQ(titles, std::vector<std::string>{"- Titre -"});
    EXPECT_EQ(textsBy(966), std::vector<std::string>{eng::toCodePointForm(rows.at(14))});
    EXPECT_EQ(textsBy(66), std::vector<std::string>{eng::toCodePointForm(rows.at(15))});
    EXPECT_EQ(rows.at(14), "Jouer");
    EXPECT_EQ(actor("buttonL")->animation(), "FR");
}

}  // namespace
