// End to end in the real game: in the kitchen the player takes the knife (its slot joins the
// bar and its name shows as the caption), then the note, which opens at once in the close-up,
// and closes it from its corner. Once in-process, where the caption can be read off the frame,
// and once as the scripted headless run of tests/play/pick_up_note.script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/game_fixture.h"
#include "support/script_run_suite.h"

namespace {

using Json = nlohmann::json;

class KitchenPickUp : public GameFixture {
  protected:
    // Texts drawn by the `invB` script in the last frame, in drawing order. Filtering by script
    // keeps text drawn by others out, so tests can compare the whole list.
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const auto& item : displayList().items)
            if (const auto* t = std::get_if<plat::TextItem>(&item.what);
                t && item.drawer.script == "invB")
                out.push_back(t->text);
        return out;
    }
};

TEST_F(KitchenPickUp, KnifeThenNoteReadAndClosed) {
    // The knife and the note start at 1, still there to be taken; the scripted run below sees the
    // knife's entry drop to 0 once it is picked up.
    eng::Value objMap = eng::Value::newMap();
    objMap.map()->set("portelloCucina", 0);
    objMap.map()->set("coltelloCucina", 1);
    objMap.map()->set("fogliettoCucina", 1);
    goTo("cucinaSCENE", {{"quenmar", "tollard"},
                         {"LENGUAGE", "EN"},
                         {"objMap", objMap},
                         {"inventariotollard", eng::Value::newList()}});
    advanceMs(200);

    ASSERT_TRUE(clickActor("coltelloCucina"));
    // No time is advanced after the click: the actor, the inventory, the slot and the caption must
    // all have changed by the time `clickActor` returns.
    EXPECT_EQ(actor("coltelloCucina"), nullptr);
    EXPECT_EQ(held(), std::vector<std::string>{"coltelloCucina"});
    ASSERT_EQ(actors("invSlot").size(), 1u);
    EXPECT_EQ(actors("invSlot")[0]->animation(), "coltelloCucina");
    EXPECT_EQ(captions(), std::vector<std::string>{"Kitchen knife"});

    advanceMs(500);
    ASSERT_TRUE(clickActor("fogliettoCucina"));
    EXPECT_EQ(held(), (std::vector<std::string>{"coltelloCucina", "fogliettoCucina"}));
    ASSERT_EQ(actors("closeUpPOP").size(), 1u);
    EXPECT_EQ(actors("closeUpPOP")[0]->animation(), "fogliettoCucina");
    EXPECT_EQ(attr("SELEZ").text(), "POPUP");
    // Exactly one text is expected: the second write replaces the knife's caption instead of
    // adding to it.
    EXPECT_EQ(captions(), std::vector<std::string>{"Note"});  // over the close-up's backdrop

    advanceMs(1000);
    click(640, 60);
    EXPECT_TRUE(actors("closeUpPOP").empty());
    // The selection outlives the close-up for a moment. While it reads `POPUP` the navigation
    // arrows ignore presses, so the click that closes the view cannot also work an arrow; within
    // 150 ms it is back to `z`.
    EXPECT_EQ(attr("SELEZ").text(), "POPUP");
    advanceMs(150);
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_EQ(actors("invSlot").size(), 2u);
}

// --- The scripted run of the binary

class ScriptedPickUpNote : public testing_support::ScriptRunSuite<ScriptedPickUpNote> {
  public:
    static constexpr const char* kScript = "pick_up_note.script";
    static constexpr size_t kLines = 6;  // five dump steps and the closing line
};

// The first actor of that name, or null. The pointer leads into `line`, so it is good only as long
// as that dump is.
const Json* actorNamed(const Json& line, const std::string& name) {
    for (const auto& a : line["actors"])
        if (a["name"] == name) return &a;
    return nullptr;
}

// Each comparison adds 0 or 1, so a missing name gives 0.
size_t countNamed(const Json& line, const std::string& name) {
    size_t n = 0;
    for (const auto& a : line["actors"]) n += a["name"] == name;
    return n;
}

bool played(const Json& line, int id) {
    for (const auto& s : line["sounds"])
        if (s == id) return true;
    return false;
}

TEST_F(ScriptedPickUpNote, DumpShowsTheBarTheNoteAndTheClose) {
    const std::vector<Json>& lines = dumps;
    // The indexes follow the order of the dump steps in the script; a step added in between shifts
    // them all.
    const Json &start = lines[0], &knife = lines[1], &note = lines[2], &closed = lines[3],
               &later = lines[4];

    EXPECT_EQ(start["scene"]["name"], "cucinaSCENE");
    EXPECT_NE(actorNamed(start, "coltelloCucina"), nullptr);
    EXPECT_EQ(countNamed(start, "invSlot"), 0u);

    EXPECT_EQ(actorNamed(knife, "coltelloCucina"), nullptr);
    EXPECT_EQ(knife["attributes"]["inventariotollard"], Json::array({"coltelloCucina"}));
    EXPECT_EQ(knife["attributes"]["objMap"]["coltelloCucina"], 0);
    const Json* slot = actorNamed(knife, "invSlot");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ((*slot)["animation"], "coltelloCucina");
    EXPECT_EQ((*slot)["x"], 80);
    EXPECT_EQ((*slot)["y"], 392);
    EXPECT_TRUE(played(knife, 184));
    // Picking an item up does not select it.
    EXPECT_EQ(knife["attributes"]["SELEZ"], "z");

    const Json* view = actorNamed(note, "closeUpPOP");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ((*view)["animation"], "fogliettoCucina");
    EXPECT_EQ((*view)["x"], 134);
    EXPECT_EQ((*view)["y"], 38);
    EXPECT_EQ(note["attributes"]["SELEZ"], "POPUP");
    EXPECT_EQ(note["attributes"]["inventariotollard"],
              Json::array({"coltelloCucina", "fogliettoCucina"}));
    EXPECT_EQ(countNamed(note, "invSlot"), 2u);
    // Asserted first because the next line dereferences the pointer. The back button is dimmed to
    // 0.1 while the note is open and returns to 1 in the next dump.
    ASSERT_NE(actorNamed(note, "BACK"), nullptr);
    EXPECT_DOUBLE_EQ((*actorNamed(note, "BACK"))["opacity"].get<double>(), 0.1);

    EXPECT_EQ(actorNamed(closed, "closeUpPOP"), nullptr);
    EXPECT_TRUE(played(closed, 380));
    // This dump is taken in the short gap after the close, before the selection is cleared;
    // `later` is taken after it.
    EXPECT_EQ(closed["attributes"]["SELEZ"], "POPUP");
    EXPECT_DOUBLE_EQ((*actorNamed(closed, "BACK"))["opacity"].get<double>(), 1);

    EXPECT_EQ(later["attributes"]["SELEZ"], "z");
}

}  // namespace
