// Picking loose objects up: the gate tested loosely at every press, the exact road of one
// pick-up, the two notes that open at once, objects already taken, and the two key sheets.
#include <gtest/gtest.h>

#include "interaction_kit.h"

namespace {

using interaction_kit::InteractionFixture;
using interaction_kit::Json;
using interaction_kit::looseObject;

class PickUp : public InteractionFixture {};

// One gate situation: the keys the object waits for, the entries put into the object map before
// the press, and whether the press may take it.
struct GateCase {
    const char* what;
    std::vector<std::string> gate;
    std::vector<std::pair<std::string, eng::Value>> objMap;
    bool taken;
};

// Loosely zero covers the number 0 and the text "0", but not empty text or a missing entry. With
// several keys one refusal is enough: "anteComo" at 0 and "sportDEI" at 1 keep the object in
// place.
TEST_F(PickUp, TakesTheObjectOnlyWhenEveryGateKeyIsLooselyZero) {
    const std::vector<GateCase> cases = {
        {"no gate", {}, {}, true},
        {"open at number 0", {"puzScrivania"}, {{"puzScrivania", 0}}, true},
        {"open at text 0", {"puzScrivania"}, {{"puzScrivania", "0"}}, true},
        {"closed", {"puzScrivania"}, {{"puzScrivania", 2}}, false},
        {"key absent", {"puzScrivania"}, {}, false},
        {"empty text is not 0", {"puzScrivania"}, {{"puzScrivania", ""}}, false},
        {"second key closed", {"anteComo", "sportDEI"}, {{"anteComo", 0}, {"sportDEI", 1}}, false},
        {"both open", {"anteComo", "sportDEI"}, {{"anteComo", "0"}, {"sportDEI", 0}}, true},
    };
    int room = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh map is needed for each case: a medCAM1 entry left at 0 by an earlier success
        // would remove the object at scene start, and there would be nothing to press.
        engine().attributes().set("objMap", eng::Value::newMap());
        engine().attributes().set("inventariotollard", eng::Value::newList());
        for (const auto& [k, v] : c.objMap) setObjMap(k, v);
        bar->events.clear();
        enterRoom(room++, Json::array({looseObject("medCAM1", 248, 272, c.gate)}));
        // The press arrives whether or not the gate is open; the outcome shows only in the state
        // checked below.
        ASSERT_TRUE(pressActor("medCAM1"));

        EXPECT_EQ(actor("medCAM1") == nullptr, c.taken);
        EXPECT_EQ(held(),
                  c.taken ? std::vector<std::string>{"medCAM1"} : std::vector<std::string>{});
        if (c.taken) {
            EXPECT_TRUE(eng::looseEq(objMap("medCAM1"), 0));
        } else {
            // A refused press leaves no trace: no entry for the object, "abi" still false, no
            // event to the bar and no sound.
            EXPECT_TRUE(objMap("medCAM1").isNull());
            EXPECT_FALSE(actor("medCAM1")->script("OBJtakeB")->getAttribute("abi").boolean());
            EXPECT_TRUE(bar->events.empty());
            EXPECT_TRUE(soundsPlayed().empty());
        }
    }
}

TEST_F(PickUp, GateIsReadAgainAtEveryPress) {
    setObjMap("anteComo", 1);
    enterRoom(85, Json::array({looseObject("chiaveCucina", 678, 250, {"anteComo"})}));
    ASSERT_TRUE(pressActor("chiaveCucina"));
    ASSERT_NE(actor("chiaveCucina"), nullptr);
    // The scene is not entered again, so a gate result remembered from scene start or from the
    // first press would fail here.
    setObjMap("anteComo", 0);  // the cabinet opened meanwhile
    ASSERT_TRUE(pressActor("chiaveCucina"));
    EXPECT_EQ(actor("chiaveCucina"), nullptr);
    EXPECT_EQ(held(), std::vector<std::string>{"chiaveCucina"});
}

// The object has no gate, which leaves the selection as the only possible reason for refusing.
// Even a selected item blocks the pick-up, though it does not block the navigation arrows.
TEST_F(PickUp, IgnoresPressesUnlessNothingIsSelected) {
    for (const char* sel : {"chiaveSEL", "POPUP", "TEXT"}) {
        SCOPED_TRACE(sel);
        enterRoom(88, Json::array({looseObject("soldatino", 502, 363, {})}));
        engine().attributes().set("SELEZ", sel);
        ASSERT_TRUE(pressActor("soldatino"));
        EXPECT_NE(actor("soldatino"), nullptr);
        EXPECT_TRUE(held().empty());
        EXPECT_EQ(selez(), sel);
    }
}

TEST_F(PickUp, RoadRunsInOrderAndAppendsAfterHeldItems) {
    // Two items are held beforehand so that the new one can be seen to go to the end of the list.
    attr("inventariotollard").list()->assign({eng::Value("chiave"), eng::Value("Q1")});
    enterRoom(89, Json::array({looseObject("chiaveNasc", 446, 369, {})}));
    // What the bar sees as each event arrives.
    std::vector<std::string> seen;
    // The callback runs in the middle of the pick-up, so each entry is a snapshot of the state at
    // that very step, not of the end result.
    bar->onEvent = [&](const std::string& e) {
        std::string inv;
        for (const auto& k : held()) inv += k + ",";
        seen.push_back(e + " objMap=" + objMap("chiaveNasc").text() + " inv=" + inv +
                       " object=" + (actor("chiaveNasc") ? "there" : "gone"));
    };
    ASSERT_TRUE(objMap("chiaveNasc").isNull());  // no entry: still shown and takeable
    ASSERT_TRUE(pressActor("chiaveNasc"));
    // The object map and the inventory are both written before the first event. If "refresh" came
    // earlier, the bar would read an inventory that still lacks the new item. The caption event
    // follows, and the object itself is removed last.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "refresh objMap=0 inv=chiave,Q1,chiaveNasc, object=there",
                        "write:chiaveNasc objMap=0 inv=chiave,Q1,chiaveNasc, object=there",
                    }));
    // The entry becomes the number 0, not the text "0" that the loose comparison would accept as
    // well.
    EXPECT_TRUE(objMap("chiaveNasc").isNumber());
    EXPECT_EQ(actor("chiaveNasc"), nullptr);
    EXPECT_TRUE(actors(223).empty());  // not a note
    EXPECT_EQ(selez(), "z");
}

TEST_F(PickUp, NotesOpenInTheCloseUpTheMomentTheyAreTaken) {
    struct Note {
        int room;
        const char* key;
        double x, y;
        std::vector<std::string> gate;
        const char* gateKey;
    };
    for (const Note& n :
         {Note{85, "bigliettoPORTA", 280, 286, {"puzScrivania"}, "puzScrivania"},
          Note{93, "fogliettoCucina", 317, 101, {"portelloCucina"}, "portelloCucina"}}) {
        SCOPED_TRACE(n.key);
        // The note of the pass before left "POPUP" in force, under which the next press would be
        // ignored.
        engine().attributes().set("SELEZ", "z");
        setObjMap(n.gateKey, 0);
        bar->events.clear();
        enterRoom(n.room, Json::array({looseObject(n.key, n.x, n.y, n.gate)}));
        std::vector<size_t> closeUpsAtEvent;
        // Counts the close-ups, actor type 223, at the moment each event arrives. Zero at both
        // shows that the view is created only after the bar has been told everything.
        bar->onEvent = [&](const std::string&) { closeUpsAtEvent.push_back(actors(223).size()); };
        ASSERT_TRUE(pressActor(n.key));
        // The callback holds a reference to a vector that ends with this pass, so it must be gone
        // before the next pass can raise an event.
        bar->onEvent = nullptr;

        EXPECT_EQ(bar->events,
                  (std::vector<std::string>{"refresh", std::string("write:") + n.key}));
        EXPECT_EQ(closeUpsAtEvent, (std::vector<size_t>{0, 0}));  // after the caption
        auto notes = actors(223);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0]->animation(), n.key);
        EXPECT_EQ(notes[0]->x(), 134);
        EXPECT_EQ(notes[0]->y(), 38);
        EXPECT_EQ(notes[0]->layerName(), "actors");
        EXPECT_EQ(selez(), "POPUP");
        EXPECT_EQ(actor(n.key), nullptr);
    }
}

// The start check uses the same loose zero as the gates, yet a missing entry has the opposite
// effect: it closes a gate but leaves the object lying in the room.
TEST_F(PickUp, ObjectsAlreadyTakenAreGoneAtSceneStart) {
    struct Start {
        const char* what;
        eng::Value state;
        bool present;
    };
    int room = 300;
    for (const Start& s :
         {Start{"number 0", 0, false}, Start{"text 0", "0", false}, Start{"lying", 1, true},
          Start{"no entry", eng::Value(), true}, Start{"empty text", "", true}}) {
        SCOPED_TRACE(s.what);
        engine().attributes().set("objMap", eng::Value::newMap());
        // A null state stands for "no entry", so the key is left out of the map altogether instead
        // of being stored as null.
        if (!s.state.isNull()) setObjMap("Q4", s.state);
        enterRoom(room++, Json::array({looseObject("Q4", 164, 238, {})}));
        EXPECT_EQ(actor("Q4") != nullptr, s.present);
    }
}

TEST_F(PickUp, SameObjectInTwoScenesSharesItsKey) {
    setObjMap("pianoforte", 0);
    setObjMap("sportelloSalaMusica", 0);
    enterRoom(90, Json::array({looseObject("Q3", 156, 274, {"sportelloSalaMusica"})}));
    ASSERT_TRUE(pressActor("Q3"));
    // The map is carried over from the first room, where taking Q3 set its entry to 0, so the copy
    // in the second room disappears at scene start without a press.
    enterRoom(108, Json::array({looseObject("Q3", 156, 274, {"sportelloSalaMusica"})}), false);
    EXPECT_EQ(actor("Q3"), nullptr);
}

// With no bar to receive "refresh" and "write", the pick-up must still run to its end: the item is
// held and the object gone.
TEST_F(PickUp, WithoutTheBarTheObjectIsStillTaken) {
    enterRoom(301, Json::array({looseObject("coltelloCucina", 734, 101, {})}), false);
    ASSERT_TRUE(pressActor("coltelloCucina"));
    EXPECT_EQ(actor("coltelloCucina"), nullptr);
    EXPECT_EQ(held(), std::vector<std::string>{"coltelloCucina"});
}

// The office key: its OBJtakeB takes it on the press, and the sheet's release rule needs the
// sibling episode's "quadretto" at 0.
TEST_F(PickUp, OfficeKeyTakenOnceByWhicheverRuleFires) {
    // The press rule depends on "sportDEI" and the release rule on "quadretto"; `inventory` is
    // what must be held once both have had their chance.
    struct KeyCase {
        const char* what;
        eng::Value sportDEI, quadretto;
        std::vector<std::string> inventory;
    };
    // With "sportDEI" at 2 the press is refused, so "quadretto" decides: 0 lets the release take
    // the key, while 1 or no entry leaves it lying.
    const std::vector<KeyCase> cases = {
        {"gate open: the press takes it, the release finds it gone", 0, eng::Value(), {"chiave"}},
        {"gate open and quadretto 0: still once", 0, 0, {"chiave"}},
        {"gate closed, quadretto 0: the release takes it", 2, 0, {"chiave"}},
        {"gate closed, no quadretto (this episode)", 2, eng::Value(), {}},
        {"gate closed, quadretto 1", 2, 1, {}},
    };
    int room = 400;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine().attributes().set("objMap", eng::Value::newMap());
        engine().attributes().set("inventariotollard", eng::Value::newList());
        engine().attributes().set("SELEZ", "z");
        setObjMap("chiave", 1);
        setObjMap("sportDEI", c.sportDEI);
        if (!c.quadretto.isNull()) setObjMap("quadretto", c.quadretto);
        bar->events.clear();
        enterRoom(room++, Json::array({looseObject("chiave", 371, 259, {"sportDEI"})}));
        // A full click is needed here, press and release, because the second rule acts on the
        // release; the other tests of this file only press.
        ASSERT_TRUE(clickActor("chiave"));
        EXPECT_EQ(held(), c.inventory);
        EXPECT_EQ(actor("chiave") == nullptr, !c.inventory.empty());
        if (!c.inventory.empty()) {
            EXPECT_TRUE(eng::looseEq(objMap("chiave"), 0));
            // Exactly one pair of events: if both rules took the key, the pair would appear twice
            // and the inventory would hold "chiave" twice.
            EXPECT_EQ(bar->events, (std::vector<std::string>{"refresh", "write:chiave"}));
            EXPECT_TRUE(actors(223).empty());
        }
    }
}

TEST_F(PickUp, OfficeKeyAlreadyTakenIsGone) {
    // The gate key has no entry here, which would refuse a press, but the check at scene start
    // looks only at the object's own entry.
    setObjMap("chiave", "0");
    enterRoom(85, Json::array({looseObject("chiave", 371, 259, {"sportDEI"})}));
    EXPECT_EQ(actor("chiave"), nullptr);
}

TEST_F(PickUp, SiblingKeyGivesTheLabKeyOnceTheHatchIsOpen) {
    enterRoom(500, Json::array({Json{{"type", 852}, {"x", 300}, {"y", 200}}}));
    ASSERT_TRUE(pressActor(852));
    EXPECT_NE(actor("chiaveSibling"), nullptr);  // sportelloFiore has no entry

    setObjMap("sportelloFiore", "0");
    // Starts at 1 so that the change to 0 can be seen. This key records its taking under "chiaveQ"
    // and puts "chiavelab" into the inventory, neither of which is its own name.
    setObjMap("chiaveQ", 1);
    ASSERT_TRUE(pressActor(852));
    EXPECT_EQ(actor("chiaveSibling"), nullptr);
    EXPECT_EQ(held(), std::vector<std::string>{"chiavelab"});
    EXPECT_EQ(bar->events, (std::vector<std::string>{"refresh", "write:chiavelab"}));
    EXPECT_TRUE(eng::looseEq(objMap("chiaveQ"), 0));
    EXPECT_TRUE(objMap("chiaveSibling").isNull());  // its own key is not written

    // At scene start it is the actor's own name that is looked up, so this entry has to be set by
    // hand: the pick-up above wrote only "chiaveQ".
    setObjMap("chiaveSibling", 0);
    enterRoom(501, Json::array({Json{{"type", 852}, {"x", 300}, {"y", 200}}}));
    EXPECT_EQ(actor("chiaveSibling"), nullptr);
}

}  // namespace
