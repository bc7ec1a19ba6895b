// Bad scene and resource data: whatever a file holds, one bad element is dropped alone with one
// log line naming the file and the place, and the rest of the scene or of the list stands.
#include <gtest/gtest.h>

#include <string>

#include "engine/resource_data.h"
#include "engine/scene_data.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

// Gives the scene and resource parsers input with one fault at a time, then checks the report and
// what remains. Scene cases are assembled as JSON and started in the engine, so results are read
// from the live scene and its trace lines. Resource cases swap one piece of the fixture text and
// call the parser directly, which fills a list of errors. A separate test sends both parsers text
// that is nested too deeply.
struct SceneFault {
    const char* what;
    // Null here, or in the next two lists, selects the default list of the test.
    const char* layers;   // the scene's "layers" list
    const char* regions;  // its "regions" list
    const char* actors;   // its "actors" list
    const char* facts;    // more scene facts, each followed by a comma
    const char* reported;
    size_t boxes;  // placed boxes that still stand
};

using BadSceneData = EngineTest;

// Three boxes on two actor layers and a background layer; each case spoils one field.
TEST_F(BadSceneData, OneBadElementIsDroppedAlone) {
    const char* kLayers = R"([{"background": 100, "name": "wall"}, {"id": 0, "name": "back"},
                              {"id": 1, "name": "front"}])";
    const char* kRegions = R"([{"box": [0, 0, 10, 10]}])";
    // The third box gives its type by number; 10 and "box" are the same type, so counting by name
    // finds it too.
    const char* kActors = R"([{"type": "box", "x": 10, "layer": 0},
                              {"type": "box", "x": 60, "layer": 1},
                              {"type": 10, "x": 110, "layer": 1}])";
    // The count depends on where the fault lies. A bad scene fact, layer or region costs no actor,
    // so 3 remain. A fault inside an actor, even in a value of one of its behaviours, drops the
    // whole actor and leaves 2. If "actors" is not a list, none are placed. Kind and range are
    // reported apart: 0.5 is not a whole number, while 1e10 is whole but too large.
    const SceneFault cases[] = {
        {"a colour that is not hex", nullptr, nullptr, nullptr, R"("background": "#zzzzzz",)",
         "background: not a colour", 3},
        {"a short colour", nullptr, nullptr, nullptr, R"("background": "#fff",)",
         "background: not a colour", 3},
        {"a polygon point of one number", nullptr, R"([{"polygon": [[1], [2], [3]]}])", nullptr, "",
         "regions[0].polygon[0]: not a list of 2 numbers", 3},
        {"a polygon of two points", nullptr, R"([{"polygon": [[1, 1], [2, 2]]}])", nullptr, "",
         "regions[0].polygon: a polygon needs 3 or more points", 3},
        {"a box of text", nullptr, R"([{"box": [0, "0", 10, 10]}])", nullptr, "",
         "regions[0].box[1]: not a number", 3},
        {"a huge tile", nullptr, nullptr, nullptr, R"("tile": [1e300, 32],)",
         "tile[0]: out of range", 3},
        {"a tile of no size", nullptr, nullptr, nullptr, R"("tile": [0, 32],)",
         "tile[0]: out of range", 3},
        {"a negative width", nullptr, nullptr, nullptr, R"("width": -800,)", "width: out of range",
         3},
        {"gravity of one number", nullptr, nullptr, nullptr, R"("gravity": [1],)",
         "gravity: not a list of 2 numbers", 3},
        {"a background id as text",
         R"([{"background": "25", "name": "wall"}, {"id": 0, "name": "back"},
             {"id": 1, "name": "front"}])",
         nullptr, nullptr, "", "layers[0].background: not a whole number", 3},
        {"a huge layer id",
         R"([{"background": 100, "name": "wall"}, {"id": 0, "name": "back"},
             {"id": 1e300, "name": "front"}])",
         nullptr, nullptr, "", "layers[2].id: out of range", 3},
        {"a hidden flag as text", R"([{"background": 100, "hidden": "no"}, {"id": 0}, {"id": 1}])",
         nullptr, nullptr, "", "layers[0].hidden: not true or false", 3},
        {"an x as text", nullptr, nullptr,
         R"([{"type": "box", "x": "10"}, {"type": "box", "x": 60}, {"type": 10, "x": 110}])", "",
         "actors[0].x: not a number", 2},
        {"a layer of a fraction", nullptr, nullptr,
         R"([{"type": "box", "layer": 0.5}, {"type": "box"}, {"type": 10}])", "",
         "actors[0].layer: not a whole number", 2},
        {"a huge group", nullptr, nullptr,
         R"([{"type": "box"}, {"type": "box", "group": 1e10}, {"type": 10}])", "",
         "actors[1].group: out of range", 2},
        {"a huge type id", nullptr, nullptr,
         R"([{"type": "box"}, {"type": "box"}, {"type": 1e300}])", "",
         "actors[2].type: out of range", 2},
        {"an actor value that is no placement id", nullptr, nullptr,
         R"([{"type": "box", "behaviours": [{"name": "known", "values": {"target": {"actor": 5}}}]},
             {"type": "box"}, {"type": 10}])",
         "", "actors[0].behaviours[0].values.target.actor: not a text", 2},
        {"a nameless behaviour", nullptr, nullptr,
         R"([{"type": "box"}, {"type": "box", "behaviours": [{"values": {}}]}, {"type": 10}])", "",
         "actors[1].behaviours[0].name", 2},
        {"an actor that is a number", nullptr, nullptr, R"([5, {"type": "box"}, {"type": 10}])", "",
         "actors[0]: not an object", 2},
        {"actors that are no list", nullptr, nullptr, R"({"type": "box"})", "",
         "actors: not a list", 0},
    };
    behaviour(
        "known", [](TestScript&) {},
        [](TestScript& s) { s.declare("target", eng::AttrKind::Actor); });
    // The id is raised before use, so the first scene is 11. A new id per case changes the file
    // name in the report and lets sceneId() prove that this scene was entered.
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform().traces.clear();
        // The extra facts stand in front of "layers", which is why they bring their own comma:
        // {"width": -800,"layers": and so on stays valid JSON.
        const std::string json = std::string("{") + c.facts +
                                 "\"layers\": " + (c.layers ? c.layers : kLayers) +
                                 ", \"regions\": " + (c.regions ? c.regions : kRegions) +
                                 ", \"actors\": " + (c.actors ? c.actors : kActors) + "}";
        start(++id, json);
        ASSERT_EQ(sceneId(), id);
        EXPECT_TRUE(traced("scenes/" + std::to_string(id) + ".json: " + c.reported))
            << "no line with " << c.reported;
        // Losing a layer does not lose its actors: with the id of layer 1 refused, all 3 boxes are
        // still expected.
        EXPECT_EQ(scene()->actorsOfType("box").size(), c.boxes);
        // These values hold even in the cases that spoil them, because a refused value leaves the
        // default: a width of -800 gives 800, a tile width of 0 gives 32.
        EXPECT_EQ(scene()->data().background, (plat::Color{0, 0, 0, 255}));
        EXPECT_EQ(scene()->data().tileW, 32);
        EXPECT_EQ(scene()->data().width, 800);
        EXPECT_EQ(scene()->data().regions.size(), 1u) << "a bad region keeps its index";
    }
}

// Nesting beyond what any data file needs is refused on the text, before a parser sees it.
TEST(SceneDataDepth, DeepNestingIsRefusedBeforeParsing) {
    // The brackets are balanced, so depth is the only fault. A parser that recurses once per level
    // could exhaust the stack here, so the limit must act on the raw text.
    std::string deep = "{\"behaviours\": [{\"name\": \"b\", \"values\": {\"L\": ";
    for (int i = 0; i < 30000; ++i) deep += '[';
    for (int i = 0; i < 30000; ++i) deep += ']';
    deep += "}}]}";
    std::vector<std::string> errors;
    eng::SceneData d = eng::SceneData::parse(deep, "scenes/1.json", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scenes/1.json: nested deeper than 64 levels"), std::string::npos)
        << errors[0];
    EXPECT_TRUE(d.behaviours.empty());

    errors.clear();
    // These brackets are never closed. The depth report must still come, and come alone, because
    // the check runs before a parser could complain about the missing ends.
    std::string deepResources = "{\"sprites\": ";
    for (int i = 0; i < 30000; ++i) deepResources += '[';
    eng::ResourceData::parse(deepResources, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nested deeper"), std::string::npos) << errors[0];
}

// One swap in the fixture text. The first match of "from" is replaced, so it must be long enough
// to reach the intended element first; some therefore include a name or neighbouring fields.
struct ResourceFault {
    const char* what;
    const char* from;  // a text of the fixture resource list
    const char* to;    // what it becomes
    const char* reported;
    size_t types;          // actor types that stand (the fixture has 6)
    size_t boxAnimations;  // animations of sprite 11 that stand (3)
};

TEST(ResourceDataFaults, OneBadElementIsDroppedAlone) {
    // The level of the fault decides the loss. A bad field in an actor type, its physics or its
    // behaviour list drops that type, 6 to 5. A bad animation field drops that animation, 3 to 2.
    // A bad sprite id takes the sprite with its animations, leaving 0. Background and sound faults
    // change neither count. The swaps keep the JSON well formed, so the report names a field.
    const ResourceFault cases[] = {
        {"a huge type id", R"("id": 30,)", R"("id": 1e300,)", "actorTypes[3].id: out of range", 5,
         3},
        {"a group as text", R"("name": "box", "group": 5)", R"("name": "box", "group": "5")",
         "actorTypes[0].group: not a whole number", 5, 3},
        {"a behaviour that is a number", R"(["carried"])", "[7]",
         "actorTypes[4].behaviours[0]: not a text", 5, 3},
        {"a density as text", R"("body": "dynamic"})", R"("body": "dynamic", "density": "1"})",
         "actorTypes[1].physics.density: not a number", 5, 3},
        {"a width as text", R"("name": "1", "frames": 1, "width": 40)",
         R"("name": "1", "frames": 1, "width": "40")",
         "sprites[0].animations[1].width: not a whole number", 6, 2},
        {"a negative height", R"("name": "big", "frames": 1, "width": 80, "height": 40)",
         R"("name": "big", "frames": 1, "width": 80, "height": -40)",
         "sprites[0].animations[2].height: out of range", 6, 2},
        {"a shape of two numbers", R"("name": "0", "frames": 1, "width": 40, "height": 20})",
         R"("name": "0", "frames": 1, "width": 40, "height": 20, "shape": [1, 2]})",
         "sprites[0].animations[0].shape: not a list of 4 numbers", 6, 2},
        {"a huge frame count", R"("name": "0", "frames": 1,)", R"("name": "0", "frames": 1e12,)",
         "sprites[0].animations[0].frames: out of range", 6, 2},
        {"a sprite id as text", R"({"id": 11, "kind")", R"({"id": "11", "kind")",
         "sprites[0].id: not a whole number", 6, 0},
        {"a background size of a fraction", R"("width": 800, "height": 480})",
         R"("width": 800, "height": 480.5})", "backgrounds[0].height: not a whole number", 6, 3},
        {"a sound id of a fraction", R"({"id": 68,)", R"({"id": 68.5,)",
         "sounds[0].id: not a whole number", 6, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = kResources;
        size_t at = text.find(c.from);
        // If the fixture text changes, this stops with the text that was not found, before
        // replace() would throw on npos.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        std::vector<std::string> errors;
        eng::ResourceData d = eng::ResourceData::parse(text, errors);
        std::string all;
        for (const auto& e : errors) all += "\n  " + e;
        // A fault that sets off further reports fails here, with the full list of errors in the
        // message.
        ASSERT_EQ(errors.size(), 1u) << all;
        EXPECT_NE(errors[0].find(std::string("resources.json: ") + c.reported), std::string::npos)
            << errors[0];
        EXPECT_EQ(d.types().size(), c.types);
        // The lookup gives null in the case that spoils this sprite's id, which counts as 0
        // animations.
        const eng::Sprite* box = d.sprite(11);
        EXPECT_EQ(box ? box->animations.size() : 0u, c.boxAnimations);
    }
}

}  // namespace
}  // namespace engine_tests
