// Play: continue into the room last entered, or a new game from the new-game table; the load
// 50 ms into the menu; saves edited by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/frontend/frontend_fixture.h"
#include "tests/frontend/new_game_oracle.h"

namespace {

// Tests put a JSON save in the slot or leave it empty, enter the menu, press actor 966 and read
// the scene switch while it is still pending. Target and fade times tell the outcomes apart: 63
// with 0.2/0.2 s is a new game, a room's id with 0.3/0.5 s a continued one. Attributes, the slot
// text and the write counter then show what the press changed. The slot has to be written before
// enterMenu(), because the menu's load reads it 50 ms in.
class Play : public FrontendFixture {
  protected:
    // The menu after its load, then a press on Play.
    void pressPlay() {
        // 60 ms carries the menu past its load at 50 ms, so the press decides on the saved values.
        // Sounds recorded up to then are dropped, which leaves clicked() with what the press
        // caused.
        advanceMs(60);
        platform().sounds.clear();
        pressActor(966);
    }
    bool clicked() const {
        auto ids = soundsPlayed();
        return std::find(ids.begin(), ids.end(), 380) != ids.end();
    }
    void expectSwitch(int id, double out, double in) {
        // A failed ASSERT_TRUE returns from this helper alone; the calling test runs on. Call it
        // before time advances past the fades, since it reads the pending switch.
        ASSERT_TRUE(engine().switcher().switching());
        EXPECT_EQ(engine().switcher().state().targetId, id);
        EXPECT_EQ(engine().switcher().state().outSec, out);
        EXPECT_EQ(engine().switcher().state().inSec, in);
    }
};

TEST_F(Play, FirstStartWritesTheNewGameTableInOrderAndEntersTheTitleCard) {
    // The handle is taken before the menu opens so that the same list can be recognised after the
    // new game.
    eng::ListPtr inventory = attr("inventariotollard").list();
    ASSERT_TRUE(inventory);
    // One item goes in first; with a list that was empty from the start, the later check for
    // emptiness would prove nothing.
    inventory->push_back("chiave");
    enterMenu();
    pressPlay();

    EXPECT_TRUE(clicked());
    expectSwitch(63, 0.2, 0.2);
    EXPECT_EQ(attr("quenmar").text(), "tollard");
    EXPECT_EQ(attr("transiction").number(), 0.4);

    // A fresh objMap keeps the order in which the keys were written.
    const auto& entries = attr("objMap").map()->entries();
    // The sizes must match before the loop, which uses one index for both tables.
    ASSERT_EQ(entries.size(), kNewGameOracle.size());
    for (size_t i = 0; i < kNewGameOracle.size(); ++i) {
        const OracleKey& want = kNewGameOracle[i];
        SCOPED_TRACE(want.key);
        EXPECT_EQ(entries[i].first, want.key);
        const eng::Value& got = entries[i].second;
        // A row with a door is a text value, one without is a number. The kind is asserted before
        // the value, so a number stored as text fails here.
        if (want.door) {
            ASSERT_TRUE(got.isText());
            EXPECT_EQ(got.text(), want.door);
        } else {
            ASSERT_TRUE(got.isNumber());
            EXPECT_EQ(got.number(), want.number);
        }
    }

    // Compares the handles, not the contents: a new empty list put in the attribute would fail,
    // because other holders would keep the old, filled one.
    EXPECT_EQ(attr("inventariotollard").list(), inventory) << "emptied in place";
    EXPECT_TRUE(inventory->empty());
    EXPECT_EQ(platform().writes, 0) << "a new game does not save";
    EXPECT_EQ(slotText(), "");

    // 250 ms outlasts the 0.2 s fade-out, after which the target has become the scene.
    advanceMs(250);
    EXPECT_EQ(sceneId(), 63);
}

TEST_F(Play, NewGameKeepsKeysOutsideTheTableAndResetsAFinishedGame) {
    // Load 0 and room "0" send the press to a new game. The saved values differ from the table's,
    // so each overwrite shows: tollard goes from -5 to 8, cartegame from -3 to 3, portaufficioG
    // from "a" to "c".
    writeSlot(
        R"({"objMap": {"load": 0, "tollard": -5, "cartegame": -3, "portaufficioG": "a", "medCAM2": 0},
                  "inventariotollard": ["mandrake", "chiave"], "LOCtollard": "0", "LENGUAGE": "EN"})");
    enterMenu();
    pressPlay();
    expectSwitch(63, 0.2, 0.2);
    EXPECT_EQ(objMap("tollard").number(), 8);
    EXPECT_EQ(objMap("cartegame").number(), 3);
    EXPECT_EQ(objMap("portaufficioG").text(), "c");
    EXPECT_EQ(objMap("medCAM2").number(), 0) << "a key the table does not name keeps its value";
    EXPECT_TRUE(attr("inventariotollard").list()->empty());
    EXPECT_EQ(attr("LOCtollard").text(), "0") << "LOCtollard waits for the first room's autosave";
}

// A readable close-up left by the piano's hot-spot can leave `pointerDraw` false in the save.
TEST_F(Play, NewGameDrawsTheSelectedItemUnderTheFingerAgain) {
    writeSlot(R"({"objMap": {"load": 0}, "LOCtollard": "0", "pointerDraw": false})");
    enterMenu();
    // The steps of pressPlay() are spelled out here because the check on the loaded value has to
    // stand between the load and the press. Without it, a true at the end could simply mean that
    // the save's false never arrived.
    advanceMs(60);
    ASSERT_FALSE(attr("pointerDraw").boolean()) << "the load brought it";
    platform().sounds.clear();
    pressActor(966);
    expectSwitch(63, 0.2, 0.2);
    EXPECT_TRUE(attr("pointerDraw").isBool());
    EXPECT_TRUE(attr("pointerDraw").boolean());
}

// One save and the decision expected from it. Both strings are pasted into the slot as raw JSON,
// so a text room has to bring its own quotes.
struct ResumeCase {
    const char* name;
    const char* objMap;
    const char* loc;  // JSON, or "" for none
    bool continues;
};

class PlayDecides : public Play, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(PlayDecides, ContinueOnlyWithAGameAndARoom) {
    std::string slot = std::string(R"({"objMap": )") + GetParam().objMap;
    // An empty loc leaves the key out of the save altogether. The "Room" case builds {"objMap":
    // {"load": 1}, "LOCtollard": "corridoio2"}.
    if (*GetParam().loc) slot += std::string(R"(, "LOCtollard": )") + GetParam().loc;
    writeSlot(slot + "}");
    enterMenu();
    pressPlay();
    EXPECT_TRUE(clicked());
    // 89 is the id of corridoio2, the one room that the continuing cases name.
    if (GetParam().continues)
        expectSwitch(89, 0.3, 0.5);
    else
        expectSwitch(63, 0.2, 0.2);
}

// Both conditions are varied: load may be 1 as number or text, but 0 or no load means a new game.
// For the room, "  0abc" counts as none just as "0" does, while "corridoio2", which has no leading
// digit, continues.
INSTANTIATE_TEST_SUITE_P(
    Saves, PlayDecides,
    ::testing::Values(ResumeCase{"Room", R"({"load": 1})", R"("corridoio2")", true},
                      ResumeCase{"LoadAsText", R"({"load": "1"})", R"("corridoio2")", true},
                      ResumeCase{"AfterReset", R"({"load": 0})", R"("0")", false},
                      ResumeCase{"ResetRoom", R"({"load": 1})", R"("0")", false},
                      ResumeCase{"NoRoom", R"({"load": 1})", "", false},
                      ResumeCase{"NoGame", R"({})", R"("corridoio2")", false},
                      ResumeCase{"ZeroWithBlanks", R"({"load": 1})", R"("  0abc")", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Play, ContinueWritesNothing) {
    // The values are chosen to differ from what a new game writes: 0.7 against 0.4 for
    // transiction, 3 against 8 for tollard, two map keys against the whole table. A stray new-game
    // write would therefore show.
    writeSlot(
        R"({"objMap": {"load": 1, "tollard": 3}, "LOCtollard": "corridoio2", "transiction": 0.7,
                  "quenmar": "tollard", "inventariotollard": ["chiave"]})");
    enterMenu();
    pressPlay();
    expectSwitch(89, 0.3, 0.5);
    EXPECT_EQ(attr("transiction").number(), 0.7);
    EXPECT_EQ(objMap("tollard").number(), 3);
    EXPECT_EQ(attr("objMap").map()->size(), 2u);
    EXPECT_EQ(attr("inventariotollard").list()->size(), 1u);
    EXPECT_EQ(platform().writes, 0);
}

TEST_F(Play, UnknownRoomContinuesInTheHallWithTheSavedProgress) {
    writeSlot(
        R"({"objMap": {"load": 1, "tollard": 2, "portaufficioG": "a"}, "LOCtollard": "nowhere",
                  "inventariotollard": ["chiave"]})");
    enterMenu();
    pressPlay();
    EXPECT_TRUE(clicked());
    // The fallback changes only the target: the fades stay those of a continue, and tollard 2 and
    // portaufficioG "a" are not replaced by the table's 8 and "c".
    expectSwitch(102, 0.3, 0.5);
    EXPECT_TRUE(traced("nowhere"));
    EXPECT_EQ(objMap("tollard").number(), 2);
    EXPECT_EQ(objMap("portaufficioG").text(), "a");
    EXPECT_EQ(attr("inventariotollard").list()->size(), 1u);
    advanceMs(400);
    EXPECT_EQ(sceneId(), 102);
}

// A save edited by hand: a path for the language and a path for the room. Nothing outside the
// assets is opened, the texts read empty, and Play goes on in the hall with the progress.
TEST_F(Play, EditedSaveOpensNothingOutsideTheAssetsAndContinuesInTheHall) {
    writeSlot(R"({"LENGUAGE": "../../x", "quenmar": "tollard", "LOCtollard": "../../../etc/passwd",
                  "objMap": {"load": 1, "soldatino": 0}, "inventariotollard": ["soldatino"]})");
    enterMenu();
    advanceMs(300);
    platform().sounds.clear();
    pressActor(966);
    expectSwitch(102, 0.3, 0.5);
    EXPECT_EQ(objMap("soldatino").number(), 0);
    EXPECT_EQ(attr("inventariotollard").list()->size(), 1u);
    auto title = texts(-1);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].text, "-  -");
    EXPECT_TRUE(texts(66).empty()) << "the Reset label reads empty";
    EXPECT_TRUE(traced("not a plain file name"));
    // Checks each recorded text path twice, because the prefix alone is not enough: "assets/../x"
    // starts correctly and still leads out of the folder.
    for (const std::string& path : platform().textsRead) {
        EXPECT_TRUE(path.starts_with("assets/")) << path;
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
    }
    advanceMs(400);
    EXPECT_EQ(sceneId(), 102);
}

TEST_F(Play, StalePopupFromTheSaveIsClearedByTheLoad) {
    // SELEZ is "POPUP" while a room's options drop-down is open. Loaded into a menu it would name
    // a drop-down that is not there, so "z" is expected in its place.
    writeSlot(R"({"SELEZ": "POPUP", "LENGUAGE": "EN"})");
    enterMenu();
    advanceMs(60);
    EXPECT_EQ(attr("SELEZ").text(), "z");
}

TEST_F(Play, OtherSelectionsComeBackFromTheSave) {
    // The counter-case to the popup: an ordinary saved selection has to pass through the load
    // unchanged.
    writeSlot(R"({"SELEZ": "chiaveSEL"})");
    enterMenu();
    advanceMs(60);
    EXPECT_EQ(attr("SELEZ").text(), "chiaveSEL");
}

// The last two fields are the progress and inventory size expected once the load task's time has
// passed, not those right after the press.
struct EarlyPressCase {
    const char* name;
    const char* slot;  // "" for an empty slot
    int target;
    double tollard;
    size_t held;
};

class PlayBeforeTheLoad : public Play, public ::testing::WithParamInterface<EarlyPressCase> {};

// A press in the menu's first frame, before the load task: the load runs at once and the press
// decides on what it brought; the task due at 50 ms then loads nothing over the choice.
TEST_P(PlayBeforeTheLoad, LoadsFirstAndTheLoadNeverRunsAfterThePress) {
    const EarlyPressCase& c = GetParam();
    if (*c.slot) writeSlot(c.slot);
    enterMenu();
    // Guards the premise: if enterMenu() ran past 50 ms, the load would already be done and the
    // early press would not be tested.
    ASSERT_LT(scene()->elapsedMs(), 50);
    pressActor(966);
    if (c.target == 63)
        expectSwitch(63, 0.2, 0.2);
    else
        expectSwitch(c.target, 0.3, 0.5);
    // A second load would undo the choice here: in AfterResetANewGame it would put tollard back to
    // -5 and return one item, where 8 and none are expected. 100 ms is also shorter than either
    // fade-out.
    advanceMs(100);  // past the load task's time
    EXPECT_EQ(objMap("tollard").number(), c.tollard);
    EXPECT_EQ(attr("inventariotollard").list()->size(), c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, PlayBeforeTheLoad,
    ::testing::Values(
        EarlyPressCase{"SavedGameContinues",
                       R"({"objMap": {"load": 1, "tollard": 3}, "LOCtollard": "corridoio2",
                           "inventariotollard": ["chiave", "medCAM1"]})",
                       89, 3, 2},
        EarlyPressCase{"AfterResetANewGame",
                       R"({"objMap": {"load": 0, "tollard": -5}, "LOCtollard": "0",
                           "inventariotollard": ["chiave"]})",
                       63, 8, 0},
        EarlyPressCase{"NoSaveANewGame", "", 63, 8, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Play, LabelFollowsTheLanguageBeforeTheLoad) {
    // The saved language and the one the menu is entered with differ on purpose, so the label
    // tells which was used. "Jouer" is French, and it is still drawn long after the load at 50 ms.
    writeSlot(R"({"LENGUAGE": "IT"})");
    enterMenu("FR");
    advanceMs(300);
    auto drawn = texts(966);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "Jouer");
}

}  // namespace
