/*
 * Sets up the small world the engine tests run in: a resource list given as JSON text, blank
 * pictures for its animations and backgrounds, and factories that wrap a test's lambda in a
 * TestScript. SetUp loads the list and then the pictures, whose keys and sizes come from the
 * loaded data. A test then registers its behaviours and sheets, and start comes last, since the
 * scene's JSON names those behaviours.
 */
#include "tests/engine/engine_test_kit.h"

#include "platform/image.h"

namespace engine_tests {

const char* const kResources = R"({
  "actorTypes": [
    {"id": 10, "name": "box", "group": 5},
    {"id": 20, "name": "ball", "physics": {"body": "dynamic"}},
    {"id": 22, "name": "floater", "physics": {"body": "dynamic", "gravity": false}},
    {"id": 30, "name": "ghost"},
    {"id": 40, "name": "carrier", "behaviours": ["carried"]},
    {"id": 50, "name": "disc"}
  ],
  "sprites": [
    {"id": 11, "kind": "item", "animations": [
      {"id": 0, "name": "0", "frames": 1, "width": 40, "height": 20},
      {"id": 1, "name": "1", "frames": 1, "width": 40, "height": 20},
      {"id": 2, "name": "big", "frames": 1, "width": 80, "height": 40}]},
    {"id": 21, "kind": "piece", "animations": [{"id": 0, "name": "0", "width": 20, "height": 20}]},
    {"id": 23, "kind": "piece", "animations": [{"id": 0, "name": "0", "width": 20, "height": 20}]},
    {"id": 41, "kind": "item", "animations": [{"id": 0, "name": "0", "width": 30, "height": 30}]},
    {"id": 51, "kind": "piece", "animations": [
      {"id": 0, "name": "0", "width": 40, "height": 40, "shape": {"circle": [20, 20, 20]}}]}
  ],
  "backgrounds": [{"id": 100, "name": "wall", "width": 800, "height": 480}],
  "sounds": [{"id": 68, "kind": "sound"}]
})";

namespace {
// The buffer holds four bytes a pixel, red first and alpha last. Alpha 255 makes the picture
// opaque; green and blue stay as Image::make left them.
plat::ImagePtr plainPicture(int w, int h) {
    auto img = plat::Image::make(w, h);
    for (size_t i = 0; i < img->rgba.size(); i += 4) {
        img->rgba[i] = 200;
        img->rgba[i + 3] = 255;
    }
    return img;
}
}  // namespace

void EngineTest::SetUp() {
    EngineFixture::SetUp();
    setAssetText("assets/data/resources.json", kResources);
    loadResources();
    // A failure here leaves SetUp before any picture is put. The message is built only on failure,
    // so front() never runs on an empty list.
    ASSERT_TRUE(engine().tracer().dataErrors().empty()) << engine().tracer().dataErrors().front();
    // Every animation and background gets a plain picture, as the registry's list would load.
    for (const auto& [id, sprite] : engine().resourceData().sprites())
        for (const auto& a : sprite.animations)
            engine().resourceMap().putImage(a.key, plainPicture(a.width * a.frames, a.height));
    for (const auto& [id, bg] : engine().resourceData().backgrounds())
        engine().resourceMap().putImage(bg.key, plainPicture(bg.width, bg.height));
}

void EngineTest::behaviour(const std::string& name, InitFn init, InitFn declare) {
    // The factory keeps its own copies of both lambdas, because it can run long after this call
    // has returned.
    engine().scripts().addBehaviour(name, [init, declare] {
        auto s = std::make_unique<TestScript>();
        s->initFn = init;
        // Attributes are declared before the script is handed over, while init is merely stored.
        // The test guards the default, an empty function, which would throw if called.
        if (declare) declare(*s);
        return s;
    });
}

void EngineTest::actorSheet(int typeId, InitFn init) {
    engine().scripts().addActorSheet(typeId, [init] {
        auto s = std::make_unique<TestScript>();
        s->initFn = init;
        return s;
    });
}

void EngineTest::sceneSheet(int sceneId, InitFn init) {
    engine().scripts().addSceneSheet(sceneId, [init] {
        auto s = std::make_unique<TestScript>();
        s->initFn = init;
        return s;
    });
}

void EngineTest::start(int id, const std::string& json, const std::string& name) {
    addScene(id, name.empty() ? "scene" + std::to_string(id) : name, json);
    goTo(id);
}

TestScript* EngineTest::sceneScript(const std::string& name) const {
    // The cast gives null for a script that is not a TestScript, as well as for no script.
    return scene() ? dynamic_cast<TestScript*>(scene()->script(name)) : nullptr;
}

TestScript* EngineTest::actorScript(eng::Actor* a, const std::string& name) {
    return a ? dynamic_cast<TestScript*>(a->script(name)) : nullptr;
}

}  // namespace engine_tests
