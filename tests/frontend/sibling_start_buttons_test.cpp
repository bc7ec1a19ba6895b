// The sibling episodes' start buttons on a fixture menu (no scene of this episode places them).
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/frontend/frontend_fixture.h"

namespace {

// Builds a menu that holds the two sibling buttons, types 644 and 842, and a room to resume into,
// then presses a button and reads the pending switch, the attributes and the slot. The outcomes
// mirror Play's, with scene 63 for a new game and the saved room otherwise. Unlike Play, a
// sibling's new game changes quenmar to its own episode and saves at once. enter() has to come
// before a press, as it opens the menu, lets its first 60 ms pass and clears the sounds.
class SiblingStart : public FrontendFixture {
  protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        addScene(700, "siblingMenu", R"({"actors": [
            {"type": 644, "x": 0, "y": 0}, {"type": 842, "x": 300, "y": 0},
            {"type": 66, "x": 0, "y": 300}, {"type": 437, "x": 600, "y": 300}]})");
        // Its name is what a saved LOCpello refers to; a continue has to turn "pelloRoom" into the
        // id 701.
        addScene(701, "pelloRoom");
    }
    void enter(const std::map<std::string, eng::Value>& seeded = {}) {
        std::map<std::string, eng::Value> all{{"LENGUAGE", "EN"}, {"quenmar", "tollard"}};
        // Runs after the defaults are in place, so a seeded value replaces a default of the same
        // name and other names are added.
        for (const auto& kv : seeded) all[kv.first] = kv.second;
        goTo(700, all);
        advanceMs(60);
        platform().sounds.clear();
    }
    bool clicked() const {
        auto ids = soundsPlayed();
        return std::find(ids.begin(), ids.end(), 380) != ids.end();
    }
    // entries() keeps the order of writing, so the front and back of this list are the first and
    // last keys written.
    std::vector<std::string> keyOrder() {
        std::vector<std::string> out;
        for (const auto& e : attr("objMap").map()->entries()) out.push_back(e.first);
        return out;
    }
};

TEST_F(SiblingStart, PellovinNewGameWritesItsTableDrawerCodeAndSaves) {
    // One digit and one inventory item are changed beforehand, so that the new game's clearing of
    // both can be seen.
    attr("cassettoLISTpel").list()->at(2) = "7";
    eng::ListPtr inventory = attr("inventariopellovin").list();
    inventory->push_back("rubino");
    enter();
    pressActor(644);

    EXPECT_TRUE(clicked());
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 63);
    EXPECT_EQ(engine().switcher().state().outSec, 0.2);
    EXPECT_EQ(engine().switcher().state().inSec, 0.2);
    EXPECT_EQ(attr("quenmar").text(), "pellovin");
    EXPECT_EQ(attr("transiction").number(), 0.4);
    auto keys = keyOrder();
    ASSERT_EQ(keys.size(), 34u);
    EXPECT_EQ(keys.front(), "load");
    EXPECT_EQ(keys[2], "scrivania_pel");
    EXPECT_EQ(keys.back(), "pentapel");
    EXPECT_EQ(objMap("boccettoP").number(), 5);
    EXPECT_EQ(objMap("crepaM").number(), 3);
    const auto& code = *attr("cassettoLISTpel").list();
    ASSERT_EQ(code.size(), 5u);
    // The digits are texts, so each is compared with "0" and not with the number 0.
    for (const auto& digit : code) EXPECT_TRUE(digit == eng::Value("0"));
    EXPECT_EQ(attr("inventariopellovin").list(), inventory);
    EXPECT_TRUE(inventory->empty());

    // The slot already holds the episode's start state.
    EXPECT_EQ(slotValue("quenmar").text(), "pellovin");
    EXPECT_EQ(slotValue("objMap").map()->size(), 34u);
    // text() gives the saved digits joined by commas, so one comparison covers their count and
    // their values.
    EXPECT_EQ(slotValue("cassettoLISTpel").text(), "0,0,0,0,0");
}

TEST_F(SiblingStart, RetornelNewGameWritesItsTableAndSaves) {
    enter();
    pressActor(842);
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 63);
    EXPECT_EQ(attr("quenmar").text(), "retornel");
    auto keys = keyOrder();
    ASSERT_EQ(keys.size(), 31u);
    EXPECT_EQ(keys.front(), "load");
    EXPECT_EQ(keys.back(), "indizioOcchi");
    // Compared as whole values, which keeps the text "c" and the number 4 below distinct in kind.
    EXPECT_TRUE(objMap("portaCBlab") == eng::Value("c")) << "the only text";
    EXPECT_TRUE(objMap("portaCantina") == eng::Value(4));
    EXPECT_EQ(slotValue("quenmar").text(), "retornel");
}

TEST_F(SiblingStart, ContinueNeedsAGameAndASceneNameInItsOwnResumeAttribute) {
    enter({{"objMap",
            [] {
                // The map is filled by a lambda called on the spot, because the initializer list
                // has no room for the statement that sets load.
                eng::Value m = eng::Value::newMap();
                m.map()->set("load", 1);
                return m;
            }()},
           {"LOCpello", "pelloRoom"}});
    pressActor(644);
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 701);
    EXPECT_EQ(engine().switcher().state().outSec, 0.3);
    EXPECT_EQ(engine().switcher().state().inSec, 0.5);
    EXPECT_EQ(attr("quenmar").text(), "pellovin");
    // A continue leaves the slot alone, whereas this button's new game saves at once.
    EXPECT_EQ(platform().writes, 0);
}

struct ResumeValue {
    const char* name;
    // Null stands for an attribute that is not seeded at all, which differs from one seeded with
    // an empty text.
    eng::Value value;
};
class SiblingResume : public SiblingStart, public ::testing::WithParamInterface<ResumeValue> {};

TEST_P(SiblingResume, WithoutASceneNameStartsANewGame) {
    eng::Value map = eng::Value::newMap();
    // load is 1 in all four cases, so the missing room name alone has to cause the new game.
    map.map()->set("load", 1);
    std::map<std::string, eng::Value> seeded{{"objMap", map}};
    if (!GetParam().value.isNull()) seeded["LOCpello"] = GetParam().value;
    enter(seeded);
    pressActor(644);
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 63);
}

INSTANTIATE_TEST_SUITE_P(Values, SiblingResume,
                         ::testing::Values(ResumeValue{"Unset", {}}, ResumeValue{"TextZero", "0"},
                                           ResumeValue{"Zero", 0}, ResumeValue{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SiblingStart, ActWhileAConfirmationPanelLives) {
    enter();
    // The panel is created directly, without a Reset press. It would hold Play back, but the
    // sibling button has to click and switch all the same.
    scene()->createActor(509, 225, 121);
    pressActor(842);
    EXPECT_TRUE(clicked());
    EXPECT_TRUE(engine().switcher().switching());
}

TEST_F(SiblingStart, RetornelLoadsTheSlotAndShowsTheLoadedLanguage) {
    // The slot says IT and the menu is entered with EN, so both the attribute and the button's
    // animation show whether the load took effect.
    writeSlot(R"({"LENGUAGE": "IT", "objMap": {"load": 1}})");
    goTo(700, {{"LENGUAGE", "EN"}, {"quenmar", "tollard"}});
    advanceMs(60);
    EXPECT_EQ(attr("LENGUAGE").text(), "IT");
    EXPECT_EQ(actor("buttonL")->animation(), "IT");
}

TEST_F(SiblingStart, DrawNoLabelWithThisEpisodesFilesOnly) {
    enter();
    advanceMs(100);
    EXPECT_TRUE(texts(644).empty());
    EXPECT_TRUE(texts(842).empty());
}

TEST_F(SiblingStart, RetornelDrawsItsFixedNameForAnyLabelRow) {
    std::string rows;
    // Rows end in a carriage return, so 22 fillers put the text appended after them in the 23rd
    // row, index 22, from which the label is taken.
    for (int i = 0; i < 22; ++i) rows += "row\r";
    setAssetText("assets/data/ENobjretornel.txt", rows + "Start");
    setAssetText("assets/data/ENtestipellovin.txt", rows + "Inizia");
    enter();
    auto retornel = texts(842);
    ASSERT_EQ(retornel.size(), 1u);
    // The file's row says "Start", yet the fixed name is drawn; the other button does show its
    // row, "Inizia".
    EXPECT_EQ(retornel[0].text, "Retornel");
    EXPECT_EQ(retornel[0].y, 32);
    auto pellovin = texts(644);
    ASSERT_EQ(pellovin.size(), 1u);
    EXPECT_EQ(pellovin[0].text, "Inizia");
}

}  // namespace
