// Inventory slots: selecting and clearing by a press, the white frame, readable notes opening
// in the close-up, and the item-use convention that targets follow.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/item_use.h"
#include "inventory_fixture.h"

namespace {

// The bar plays this when it rebuilds its slots as well as on a slot press, so tests call
// forgetSounds() just before the step they measure.
constexpr int kInventorySound = 184;
constexpr int kCloseUp = 223;

// Stands in for the scene text box: counts the `stop`s it is sent.
class TextBoxStandIn : public eng::Script {
  public:
    // Registered as "QVedit" in place of the real text box, so a `stop` sent to that name only
    // raises the counter.
    TextBoxStandIn() {
        event("stop", [this] { ++stops; });
    }
    int stops = 0;
};

// A target that takes the key "chiave" while its door state is "c", as a locked door does.
class KeyTarget : public core::ItemTarget {
  public:
    // Ignores mouse states other than 3, and takes the key only while it is selected. Two "chiave"
    // in the inventory do not help while SELEZ is "Q3SEL", as ItemUseConvention shows. The map is
    // checked for null before its door state is read.
    void init() override {
        onMouse([this](int state) {
            if (state != 3) return;
            eng::MapPtr m = game("objMap").map();
            if (!core::holds(engine(), "chiave") || !m || !eng::looseEq(m->get("portaTest"), "c"))
                return;
            // The target's own sound comes before useUp(), whose bar rebuild adds sound 184;
            // ItemUseConvention expects exactly 69, 184. Moving the door state from "c" to "a"
            // makes a further click fail the check above.
            engine().playSound(69);
            m->set("portaTest", "a");
            useUp("chiave");
            game("SELEZ") = "z";
        });
    }
};

// Rooms here carry the bar and the counting text box. A test fills the inventory through enter(),
// presses slots with real clicks at their hit centres, then reads the outcome from SELEZ, the
// close-up actors, the frame flags and the drawn texts.
class InventorySlots : public InventoryFixture {
  protected:
    static constexpr int kTargetType = 9000;

    // The base SetUp() calls this after the game's scripts are registered and before
    // loadResources(), so the edited resources.json must be written here for the extra actor type
    // to be loaded.
    void registerMore() override {
        engine().scripts().behaviour<TextBoxStandIn>("QVedit");
        engine().scripts().behaviour<KeyTarget>("keyTargetB");
        // One extra actor type for the target, beside the shipped ones.
        auto res =
            nlohmann::json::parse(platform().readText("assets/data/resources.json").value_or("{}"));
        res["actorTypes"].push_back({{"id", kTargetType},
                                     {"name", "testTarget"},
                                     {"sprite", kTargetType + 1},
                                     {"group", -1},
                                     {"behaviours", {"keyTargetB"}}});
        // The type above names this sprite by id, kTargetType + 1, so the two entries must stay in
        // step. The additional pair of braces around the animation makes a list holding one
        // object.
        res["sprites"].push_back({{"id", kTargetType + 1},
                                  {"kind", "furniture"},
                                  {"animations",
                                   {{{"id", 99001},
                                     {"name", "Animation 0"},
                                     {"frames", 1},
                                     {"width", 60},
                                     {"height", 60}}}}});
        setAssetText("assets/data/resources.json", res.dump());
    }

    // `extraActors` is spliced in straight after the arrow, so a non-empty value must begin with
    // its own comma.
    static std::string roomWithTextBox(const std::string& extraActors = "") {
        return R"({"behaviours":[{"name":"invB","values":{}},{"name":"QVedit","values":{}}],)"
               R"("actors":[{"type":70,"x":756,"y":68,"group":5})" +
               extraActors + "]}";
    }
    // Each call takes the next scene id, starting at 900, so a test can enter several rooms
    // without reusing one. The inventory is filled before goTo() because the bar lays out its
    // slots when the scene starts.
    void enter(const std::vector<std::string>& items, const std::string& name,
               const std::string& extra = "") {
        addScene(nextId_, name, roomWithTextBox(extra));
        inventory()->clear();
        for (const auto& k : items) inventory()->push_back(k);
        goTo(nextId_++);
    }
    int textBoxStops() {
        auto* box = dynamic_cast<TextBoxStandIn*>(scene()->script("QVedit"));
        return box ? box->stops : -1;
    }
    // A press and its release on the slot of `key`.
    void pressSlot(const std::string& key) {
        // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
        // mismatches as well.
        eng::Actor* s = slotOf(key);
        ASSERT_NE(s, nullptr) << key;
        auto [x, y] = s->hitCenter();
        click(x, y);
    }
    std::vector<std::string> closeUps() {
        std::vector<std::string> out;
        for (eng::Actor* c : actors(kCloseUp)) out.push_back(c->animation());
        return out;
    }
    // The caption drawn in the last frame and its opacity ("" when none).
    std::pair<std::string, double> caption() {
        // The caption is recognised by its place alone, 75, 10, among the texts drawn by
        // scene-level scripts.
        for (const auto& t : sceneTexts())
            if (t.x == 75 && t.y == 10) return {t.text, t.opacity};
        return {"", 0};
    }

    int nextId_ = kRoom;
};

TEST_F(InventorySlots, SlotStartsUnselectedAtEightyPercent) {
    enter({"chiave"}, "ufficioG");
    eng::Actor* s = slotOf("chiave");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->scaleX(), 0.8);
    EXPECT_EQ(s->scaleY(), 0.8);
    // Slots past the eighth are laid out beyond the stage, the ninth at x 800 before any
    // scrolling, so a slot has to stay active there.
    EXPECT_TRUE(s->keepActiveOffScreen);
    EXPECT_TRUE(framedSlots().empty());
}

// The selection before a press, the slot pressed, and what follows.
TEST_F(InventorySlots, SelectionTable) {
    struct Row {
        const char* room;
        // Written straight into SELEZ ahead of the `earlier` presses. With "z" and {"chiave"}, the
        // measured press therefore finds "chiaveSEL", not "z".
        const char* before;                // SELEZ before the presses
        std::vector<std::string> earlier;  // slots pressed first, to reach `before`
        const char* pressed;
        const char* after;
        std::vector<std::string> closeUps;  // open close-ups afterwards
        std::vector<std::string> framed;
        const char* caption;  // written by the press ("" none)
        bool pointerDraw;
        int stops;  // text box `stop`s sent by the press
    };
    // A press on an unselected slot selects it, even straight from another item, while a press on
    // the selected slot clears. Under "POPUP" any slot tried here only clears: after
    // "bigliettoPORTA" has opened, pressing "chiave" gives "z" and not "chiaveSEL". Notes open a
    // close-up; "mandrake" does so in "salaMusica" but is merely selected in "cantinaSecret" and
    // "camera".
    const Row rows[] = {
        {"ufficioG", "z", {}, "chiave", "chiaveSEL", {}, {"chiave"}, "Key", true, 0},
        {"ufficioG", "TEXT", {}, "chiave", "chiaveSEL", {}, {"chiave"}, "Key", true, 0},
        {"ufficioG",
         "z",
         {},
         "bigliettoPORTA",
         "POPUP",
         {"bigliettoPORTA"},
         {"bigliettoPORTA"},
         "Note",
         false,
         0},
        {"ufficioG", "z", {"chiave"}, "chiave", "z", {}, {}, "", true, 1},
        {"ufficioG", "z", {"chiave"}, "Q3", "Q3SEL", {}, {"Q3"}, "Picture piece", true, 0},
        {"ufficioG",
         "z",
         {"chiave"},
         "seqPiano",
         "POPUP",
         {"seqPiano"},
         {"seqPiano"},
         "Note",
         false,
         0},
        {"ufficioG", "z", {"bigliettoPORTA"}, "chiave", "z", {}, {}, "", true, 1},
        {"ufficioG", "z", {"bigliettoPORTA"}, "bigliettoPORTA", "z", {}, {}, "", true, 1},
        {"ufficioG", "POPUP", {}, "Q3", "z", {}, {}, "", true, 1},
        {"salaMusica",
         "z",
         {},
         "mandrake",
         "POPUP",
         {"mandrake"},
         {"mandrake"},
         "Mandrake",
         false,
         0},
        {"cantinaSecret",
         "z",
         {},
         "mandrake",
         "mandrakeSEL",
         {},
         {"mandrake"},
         "Mandrake",
         true,
         0},
        {"camera", "z", {}, "mandrake", "mandrakeSEL", {}, {"mandrake"}, "Mandrake", true, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.room) + ": " + r.before + " + earlier presses, then " +
                     r.pressed);
        // A row that ends with an open close-up leaves pointerDraw false, so it is set again for
        // the next one.
        engine().attributes().set("pointerDraw", true);
        enter({"chiave", "Q3", "bigliettoPORTA", "seqPiano", "mandrake"}, r.room);
        // Must follow enter(), since the bar's start resets SELEZ to "z" and would wipe out the
        // row's value.
        engine().attributes().set("SELEZ", r.before);
        for (const auto& k : r.earlier) pressSlot(k);
        runFor(150);  // any caption of the earlier presses has faded below full opacity
        forgetSounds();
        // The counter also includes stops from the earlier presses, so only the difference belongs
        // to the measured press.
        const int stopsBefore = textBoxStops();
        pressSlot(r.pressed);
        EXPECT_EQ(attr("SELEZ").text(), r.after);
        EXPECT_EQ(closeUps(), r.closeUps);
        EXPECT_EQ(framedSlots(), r.framed);
        EXPECT_EQ(soundCount(kInventorySound), 1u) << "the inventory sound on every press";
        auto [text, opacity] = caption();
        if (*r.caption) {
            EXPECT_EQ(text, r.caption);
            EXPECT_DOUBLE_EQ(opacity, 0.995) << "written by this press (drawn twice since)";
        } else {
            // The caption of an earlier press may still be fading on screen, so leftover text is
            // allowed as long as it is weaker than a fresh one.
            EXPECT_TRUE(text.empty() || opacity < 0.995)
                << "no caption when the selection is cleared";
        }
        EXPECT_EQ(attr("pointerDraw").boolean(), r.pointerDraw);
        EXPECT_EQ(textBoxStops() - stopsBefore, r.stops);
        // A close-up dims the arrows; clearing brings them back.
        const double arrow = actor("DX")->opacity();
        if (!r.closeUps.empty()) {
            EXPECT_EQ(arrow, 0.1);
        } else {
            EXPECT_EQ(arrow, 1);
        }
    }
}

TEST_F(InventorySlots, OnePressOpensOneCloseUp) {
    enter({"bigliettoPORTA", "seqPiano"}, "ufficioG");
    pressSlot("bigliettoPORTA");
    // This middle press is needed: with SELEZ at "POPUP", pressing "seqPiano" directly would only
    // clear and open nothing.
    pressSlot("bigliettoPORTA");  // cleared: every close-up gone
    pressSlot("seqPiano");
    EXPECT_EQ(closeUps(), std::vector<std::string>{"seqPiano"});
    auto* slotScript = slotOf("seqPiano")->script("INVpicsB");
    ASSERT_NE(slotScript, nullptr);
    eng::Actor* opened = slotScript->getAttribute("obj").actor().get();
    ASSERT_NE(opened, nullptr) << "the slot keeps the close-up it opened";
    EXPECT_EQ(opened, actors(kCloseUp).at(0));
}

TEST_F(InventorySlots, FrameIsAWhiteRoundedOutlineOnTheSelectedSlotOnly) {
    enter({"chiave", "Q3"}, "ufficioG");
    // Collects unfilled rounded rectangles with the type of the actor that drew them. The pointers
    // lead into the display list, so the list is gathered anew after each press.
    auto frames = [&] {
        std::vector<std::pair<const plat::ShapeItem*, int>> out;
        for (const auto& item : displayList().items)
            if (const auto* s = std::get_if<plat::ShapeItem>(&item.what))
                if (s->shape == plat::Shape::RoundRect && !s->filled)
                    out.push_back({s, item.drawer.actorType});
        return out;
    };
    advanceFrames(1);
    EXPECT_TRUE(frames().empty());
    for (const char* key : {"chiave", "Q3"}) {
        SCOPED_TRACE(key);
        pressSlot(key);
        auto f = frames();
        // On the second pass "chiave" is still selected when "Q3" is pressed, so a single frame
        // shows that the outline moved instead of being added.
        ASSERT_EQ(f.size(), 1u);
        const plat::ShapeItem& s = *f[0].first;
        eng::Actor* slot = slotOf(key);
        EXPECT_EQ(f[0].second, kSlot);
        // The offsets are in stage pixels and are not shrunk by the slot's 0.8 scale. The first
        // slot stands at 80, 392, so its frame starts at 100, 415; the second, at 160, has its
        // frame at 180, 415.
        EXPECT_EQ(s.x, slot->x() + 20);
        EXPECT_EQ(s.y, slot->y() + 23);
        EXPECT_EQ(s.w, 62);
        EXPECT_EQ(s.h, 58);
        EXPECT_EQ(s.cornerW, 20);
        EXPECT_EQ(s.cornerH, 20);
        EXPECT_EQ(s.strokeWidth, 2);
        EXPECT_EQ(s.color, (plat::Color{255, 255, 255, 255}));
        EXPECT_EQ(s.opacity, 1);
    }
    pressSlot("Q3");
    EXPECT_TRUE(frames().empty());
}

// Closed from its close area, the note leaves the selection to the bar's reset 100 ms later.
TEST_F(InventorySlots, NoteClosedFromItsCloseAreaEndsTheSelection) {
    enter({"fogliettoCucina"}, "cucinaSCENE");
    pressSlot("fogliettoCucina");
    ASSERT_EQ(closeUps().size(), 1u);
    runFor(150);
    click(134 + 500, 38 + 20);
    ASSERT_TRUE(closeUps().empty());
    // The close-up is already gone but the slot is still framed, because closing only schedules
    // the reset. The 100 ms run below carries the frame time far enough for it to happen.
    EXPECT_EQ(framedSlots(), std::vector<std::string>{"fogliettoCucina"});
    runFor(100);
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_TRUE(framedSlots().empty());
}

// With the options drop-down open a slot press clears; the drop-down stays open.
TEST_F(InventorySlots, SlotPressUnderTheOpenDropDownClears) {
    enter({"chiave"}, "ufficioG");
    clickActor("optionsButton");
    ASSERT_EQ(attr("SELEZ").text(), "POPUP");
    // The drop-down hides the arrow completely, where a close-up dims it to 0.1. Both set SELEZ to
    // "POPUP", which is why the slot press below clears instead of selecting "chiave".
    ASSERT_EQ(actor("DX")->opacity(), 0);
    pressSlot("chiave");
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_EQ(actor("DX")->opacity(), 1);
    EXPECT_TRUE(actor("optionsButton")->getAttribute("optionsB", "open").boolean());
}

// A target that takes an item uses it up through its own relay: every copy leaves, the
// selection ends and the bar is rebuilt; with another item selected nothing happens.
TEST_F(InventorySlots, ItemUseConvention) {
    // KeyTarget refuses without a map or with another door state. With "c" in place, the first
    // click below can fail only because the wrong item is selected.
    eng::Value map = eng::Value::newMap();
    map.map()->set("portaTest", "c");
    engine().attributes().set("objMap", map);
    // Two copies of the key stand on either side of "Q3", to show that one use removes both and
    // leaves the other item.
    enter({"chiave", "Q3", "chiave"}, "ufficioG", R"(,{"type":"testTarget","x":300,"y":100})");
    pressSlot("Q3");
    forgetSounds();
    clickActor("testTarget");
    EXPECT_EQ(held(), (std::vector<std::string>{"chiave", "Q3", "chiave"}));
    EXPECT_EQ(attr("SELEZ").text(), "Q3SEL");
    EXPECT_TRUE(soundsPlayed().empty());

    pressSlot("chiave");
    ASSERT_EQ(attr("SELEZ").text(), "chiaveSEL");
    // Drops the sound of the slot press, so the list checked below holds only what the target's
    // click caused.
    forgetSounds();
    clickActor("testTarget");
    EXPECT_EQ(held(), std::vector<std::string>{"Q3"});
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{69, kInventorySound}));
    ASSERT_EQ(slots().size(), 1u);
    EXPECT_EQ(slots()[0]->animation(), "Q3");
    EXPECT_TRUE(framedSlots().empty());
    // The key passes through two fields of the same name, the target's and then the bar's, and
    // both still hold it after the removal.
    EXPECT_EQ(actor("testTarget")->getAttribute("keyTargetB", "TOremove").text(), "chiave");
    EXPECT_EQ(invB("TOremove").text(), "chiave");
}

}  // namespace
