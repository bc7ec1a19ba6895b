// The navigation arrows: every row of the right, left and back tables on fixture scenes of that
// name, the fixed fade-ins and the door sound, scenes without a row, the selections that do and
// do not hold presses off, where each arrow stands, and on the real data: the sibling rows that
// never match, leaving with an item selected, and the first run's fade time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "core/registration.h"
#include "house_kit.h"

namespace {

using Json = nlohmann::json;

// Actor type ids of the right, left and back arrows, used both to place the arrows in fixture
// scenes and to press them.
constexpr int kDX = 70, kSX = 72, kBACK = 74;
constexpr double kFade = 0.7;  // `transiction`, unlike any fixed fade-in

// One expected press: `arrow`, pressed in the scene named `scene`, must request a switch to
// `target`. With `sound` set the press plays sound 68 exactly once, otherwise it plays nothing.
struct Row {
    int arrow;
    const char* scene;
    int target;
    std::optional<double> fadeIn;  // none: `transiction`
    bool sound;
};

// The tables as the game gives them, sibling episodes' rows included.
const std::vector<Row>& allRows() {
    // Built on the first call and then shared by reference. A scene name alone is no key: `st3`,
    // `startRoom` and `corridoio` each have a right row and a left row with different targets.
    static const std::vector<Row> rows = {
        {kDX, "st1", 57, {}, true},
        {kDX, "st3", 51, {}, true},
        {kDX, "camera", 50, {}, true},
        {kDX, "seq", 21, {}, true},
        {kDX, "circuit", 58, {}, true},
        {kDX, "out", 69, 0.2, true},
        {kDX, "stanza", 70, 0.2, true},
        {kDX, "startRoom", 77, {}, true},
        {kDX, "corridoio", 76, {}, true},
        {kDX, "pianoforteRoom", 75, {}, true},
        {kDX, "CBlab", 74, {}, true},
        {kDX, "STARTtollard", 89, {}, true},
        {kDX, "puzzleScrivania", 85, {}, true},
        {kDX, "Piano", 90, {}, true},
        {kDX, "puzzleCORR2", 89, {}, true},

        {kSX, "st3", 50, {}, true},
        {kSX, "st2", 57, {}, true},
        {kSX, "lab", 51, {}, true},
        {kSX, "armadioZoom", 57, {}, true},
        {kSX, "switch", 50, {}, true},
        {kSX, "cassRuth", 50, {}, true},
        {kSX, "startRoom", 74, {}, true},
        {kSX, "antiCantina", 76, {}, true},
        {kSX, "corridoio", 75, {}, true},
        {kSX, "girello", 75, {}, true},
        {kSX, "orologioRoom", 77, {}, true},
        {kSX, "corridoio2", 102, {}, true},
        {kSX, "ufficioG", 102, {}, true},
        {kSX, "camino", 90, {}, true},
        {kSX, "cantinaSecret", 90, {}, true},
        {kSX, "stanzaTollard", 93, {}, true},
        {kSX, "stanzaOmicidio1", 102, {}, true},
        {kSX, "specchioPUZZLE", 98, {}, true},

        {kBACK, "cassettoScriva", 57, {}, false},
        {kBACK, "seqLetto", 21, {}, false},
        {kBACK, "ruth", 21, {}, false},
        {kBACK, "lingue", 10, {}, false},
        {kBACK, "creditR", 10, {}, false},
        {kBACK, "salaCamino", 74, {}, true},
        {kBACK, "puzzleArDei", 85, {}, false},
        {kBACK, "piatti", 93, {}, false},
        {kBACK, "salaMusica", 89, {}, true},
        {kBACK, "cucinaSCENE", 89, {}, true},
        {kBACK, "jokeRoom", 95, {}, false},
    };
    return rows;
}

// Scenes here hold nothing but the arrows a test lists, so whatever sound or switch follows a
// press comes from the arrow itself.
class NavArrows : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        loadResources();
        core::registerScripts(engine().scripts());
        engine().attributes().set("transiction", kFade);
    }

    // A scene of that name holding one arrow of each listed type, placed at (x, y).
    void enterScene(const std::string& name, const std::vector<int>& arrows, double x = 300,
                    double y = 200) {
        // The arrows of one scene all share the same spot, which is enough because presses are
        // aimed by actor type.
        Json actors = Json::array();
        for (int type : arrows)
            actors.push_back({{"type", type}, {"x", x}, {"y", y}, {"group", 5}});
        Json scene = {{"layers", Json::array({Json{{"id", 0}, {"name", "actors"}}})},
                      {"actors", actors}};
        // A fresh id for each call, since one test enters many scenes. Counting from 300 keeps
        // clear of the table's targets, the highest of which is 102.
        const int id = nextId++;
        addScene(id, name, scene.dump());
        goTo(id);
        advanceFrames(1);
        // Dropped after the first frame, so that `soundsPlayed()` later holds only what the
        // presses caused.
        platform().sounds.clear();
    }
    // The target must be in the table for its switch to be accepted and seen.
    void ensureScene(int id) {
        // Several rows share a target (57, 89 and others), so a scene is added only when its id
        // has no name yet.
        if (!engine().sceneName(id)) addScene(id, "target" + std::to_string(id));
    }
    // Null when the scene has no actor of that type. The tests use the result without a check, so
    // they must have placed one.
    eng::Actor* first(int type) const {
        auto all = actors(type);
        return all.empty() ? nullptr : all.front();
    }
    // Reads the switch under way instead of the current scene, because a press only starts the
    // fade and the old scene is still in place. Empty when no switch is active.
    std::optional<int> requestedTarget() const {
        return engine_->switcher().state().active
                   ? std::optional<int>(engine_->switcher().state().targetId)
                   : std::nullopt;
    }

    int nextId = 300;
};

// The fade-out is `transiction` for every row; only the fade-in can be fixed. `out` therefore
// expects 0.7 s out and 0.2 s in, while `st1` expects 0.7 s for both.
TEST_F(NavArrows, EveryRowSwitchesToItsTargetWithItsFades) {
    for (const Row& r : allRows()) {
        SCOPED_TRACE(std::to_string(r.arrow) + " in " + r.scene);
        ensureScene(r.target);
        enterScene(r.scene, {r.arrow});
        ASSERT_TRUE(pressActor(r.arrow));
        ASSERT_EQ(requestedTarget(), r.target);
        EXPECT_DOUBLE_EQ(engine().switcher().state().outSec, kFade);
        EXPECT_DOUBLE_EQ(engine().switcher().state().inSec, r.fadeIn.value_or(kFade));
        // The whole list is compared, so a sound played twice fails as well as a missing one.
        EXPECT_EQ(soundsPlayed(), r.sound ? std::vector<int>{68} : std::vector<int>{});
    }
}

// Without a row no arrow switches, yet the right and left arrows still play the door sound and the
// back button stays silent.
TEST_F(NavArrows, SceneWithoutARow) {
    // Close to real names, but names are compared exactly.
    for (const char* name : {"elsewhere", "salamusica", "STARTtollard ", "Ufficiog"}) {
        SCOPED_TRACE(name);
        enterScene(name, {kDX, kSX, kBACK});
        ASSERT_TRUE(pressActor(kDX));
        // Sounds are not cleared between the three presses, so the list grows: one 68 after the
        // right arrow, two after the left, and still two after the back button.
        EXPECT_EQ(soundsPlayed(), std::vector<int>{68});
        ASSERT_TRUE(pressActor(kSX));
        EXPECT_EQ(soundsPlayed(), (std::vector<int>{68, 68}));
        ASSERT_TRUE(pressActor(kBACK));
        EXPECT_EQ(soundsPlayed(), (std::vector<int>{68, 68}));
        EXPECT_FALSE(requestedTarget());
    }
}

// Tries three arrows with four selections at three opacities, each of the 36 cases in a fresh
// scene. An arrow dimmed to 0.1, or even to 0, must work like a full one.
TEST_F(NavArrows, OnlyPopupHoldsPressesOffAndOpacityDoesNot) {
    struct Case {
        int arrow;
        const char* scene;
        int target;
    };
    for (const Case& c : {Case{kDX, "STARTtollard", 89}, Case{kSX, "corridoio2", 102},
                          Case{kBACK, "salaMusica", 89}}) {
        ensureScene(c.target);
        for (const char* sel : {"z", "chiaveSEL", "TEXT", "POPUP"}) {
            for (double opacity : {1.0, 0.1, 0.0}) {
                SCOPED_TRACE(std::string(c.scene) + " " + sel + " opacity " +
                             std::to_string(opacity));
                enterScene(c.scene, {c.arrow});
                // Selection and opacity are set after the scene's first frame and right before the
                // press, so they are exactly what the press meets.
                engine().attributes().set("SELEZ", sel);
                first(c.arrow)->setOpacity(opacity);
                // True even for the presses that `POPUP` holds off: it tells that the arrow was
                // there to press, not that it reacted.
                ASSERT_TRUE(pressActor(c.arrow));
                if (std::string(sel) == "POPUP") {
                    EXPECT_FALSE(requestedTarget());
                    EXPECT_TRUE(soundsPlayed().empty());
                } else {
                    EXPECT_EQ(requestedTarget(), c.target);
                    EXPECT_EQ(soundsPlayed(), std::vector<int>{68});
                }
                // Whether it was obeyed or held off, a press leaves the selection as it was.
                EXPECT_EQ(attr("SELEZ").text(), sel);
            }
        }
    }
}

// All three start at (-17, 370), a place neither moving arrow ends at, so a right or left arrow
// that failed to move would show.
TEST_F(NavArrows, ArrowsMoveThemselvesAndTheBackButtonStays) {
    enterScene("anywhere", {kDX, kSX, kBACK}, -17, 370);
    eng::Actor *dx = first(kDX), *sx = first(kSX), *back = first(kBACK);
    EXPECT_EQ(std::make_pair(dx->x(), dx->y()), std::make_pair(740.0, 55.0));
    EXPECT_EQ(std::make_pair(sx->x(), sx->y()), std::make_pair(0.0, 55.0));
    EXPECT_EQ(std::make_pair(back->x(), back->y()), std::make_pair(-17.0, 370.0));
    EXPECT_TRUE(dx->keepActiveOffScreen);
    EXPECT_TRUE(sx->keepActiveOffScreen);

    // Created by a script, too.
    eng::ActorRef made = scene()->createActor(kDX, 650, 55);
    // No frame runs between creation and the check, so the arrow has to move while it is being
    // created. Its y was already 55; only x goes from 650 to 740.
    ASSERT_TRUE(made);
    EXPECT_EQ(std::make_pair(made->x(), made->y()), std::make_pair(740.0, 55.0));
}

// ---------------------------------------------------------------- the real scene data

using house_kit::HouseFixture;

// Runs on the house kit's fixture, so scene names and ids are looked up in the real scene table
// and not among scenes made by the test.
class NavArrowsInTheHouse : public HouseFixture {};

// Scene and target must be both present or both absent. A known scene whose target is missing
// would give a dead arrow, and an unknown scene whose target exists would mean the id belongs to
// something else here.
TEST_F(NavArrowsInTheHouse, SiblingRowsNeverMatchInThisEpisode) {
    for (const Row& r : allRows()) {
        auto id = engine().sceneId(r.scene);
        if (!id) {
            EXPECT_FALSE(engine().sceneName(r.target))
                << r.scene << " leads to " << r.target << ", a sibling's scene";
        } else {
            EXPECT_TRUE(engine().sceneName(r.target))
                << r.scene << " is ours; so must " << r.target << " be";
        }
    }
}

// Right and left arrows end at the same two spots in every room listed, while each back button
// keeps a position of its own room.
TEST_F(NavArrowsInTheHouse, PlacedArrowsStandWhereTheyPlay) {
    struct Placed {
        int room;
        int arrow;
        double x, y;
    };
    for (const Placed& p :
         {Placed{102, kDX, 740, 55}, Placed{103, kDX, 740, 55}, Placed{86, kDX, 740, 55},
          Placed{96, kDX, 740, 55}, Placed{85, kSX, 0, 55}, Placed{88, kSX, 0, 55},
          Placed{89, kSX, 0, 55}, Placed{92, kSX, 0, 55}, Placed{95, kSX, 0, 55},
          Placed{98, kSX, 0, 55}, Placed{99, kSX, 0, 55}, Placed{87, kBACK, 262, 366},
          Placed{90, kBACK, 268, 370}, Placed{93, kBACK, 271, 370}, Placed{94, kBACK, 259, 361},
          Placed{104, kBACK, 257, 359}}) {
        SCOPED_TRACE(p.room);
        enter(p.room);
        // Exactly one, so that `front()` below is the arrow meant and no second one lies hidden.
        ASSERT_EQ(actors(p.arrow).size(), 1u);
        EXPECT_EQ(actors(p.arrow).front()->x(), p.x);
        EXPECT_EQ(actors(p.arrow).front()->y(), p.y);
    }
}

TEST_F(NavArrowsInTheHouse, LeavingTheCorridorWithAnItemSelected) {
    hold({"chiave"});
    enter(89);
    select("chiaveSEL");
    ASSERT_TRUE(pressActor(kSX));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{68});
    // The two fades take 0.4 s each, as the next test reads them, so 850 ms is just past the end
    // of the whole switch.
    advanceMs(850);
    EXPECT_EQ(sceneName(), "STARTtollard");
    EXPECT_EQ(selez(), "z") << "the hall's bar clears the selection";
    // Only the selection is lost on the way; the item itself stays in the inventory.
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
}

TEST_F(NavArrowsInTheHouse, RightArrowLeadsFromTheHallToTheCorridor) {
    enter(102);
    ASSERT_TRUE(pressActor(kDX));
    // An optional, checked before it is read: it is empty when the press requested nothing.
    auto r = requested();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->target, 89);
    EXPECT_DOUBLE_EQ(r->outSec, 0.4);
    EXPECT_DOUBLE_EQ(r->inSec, 0.4);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{68});
}

// Sets no attribute of its own, unlike `NavArrows`, so the fade times seen are the ones the game
// starts with.
class NavArrowsFirstRun : public GameFixture {};

// Before any game `transiction` holds its start value: the language screen's back button fades
// with it.
TEST_F(NavArrowsFirstRun, LanguageScreensBackFadesOverTheStartValue) {
    goTo(45);
    advanceFrames(1);
    platform().sounds.clear();
    ASSERT_TRUE(pressActor(kBACK));
    const eng::SwitchUnderWay& s = engine().switcher().state();
    ASSERT_TRUE(s.active);
    // Target 10 and the missing door sound are what the back row of `lingue` asks for.
    EXPECT_EQ(s.targetId, 10);
    EXPECT_DOUBLE_EQ(s.outSec, 0.4);
    EXPECT_DOUBLE_EQ(s.inSec, 0.4);
    EXPECT_TRUE(soundsPlayed().empty());
}

}  // namespace
