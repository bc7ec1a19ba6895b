#pragma once
// What the engine tests share: a bare engine (EngineFixture) with a small resource list of
// their own, plain pictures for its sprites, and behaviours whose set-up each test writes as a
// lambda.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "tests/support/game_fixture.h"

namespace engine_tests {

// Actor types of the fixture resource list:
//   10 "box"     sprite 11: "0" 40x20, "1" 40x20, "big" 80x40     (kinematic)
//   20 "ball"    sprite 21: "0" 20x20, dynamic, density 1
//   22 "floater" sprite 23: "0" 20x20, dynamic without gravity
//   30 "ghost"   no sprite
//   40 "carrier" sprite 41: "0" 30x30, carries the behaviour "carried"
//   50 "disc"    sprite 51: "0" 40x40, its hit shape the circle of radius 20 on its centre
// Background 100 (800x480). Font 457 is set up by the font tests.
extern const char* const kResources;

// A behaviour whose init is the test's lambda. The listener and task registrations are
// public so the lambda can call them.
class TestScript : public eng::Script {
  public:
    using Script::after;
    using Script::event;
    using Script::every;
    using Script::game;
    using Script::onCollision;
    using Script::onDraw;
    using Script::onDrawLayer;
    using Script::onFrame;
    using Script::onMouse;
    using Script::onMouseOver;
    using Script::onRegion;
    using Script::onReleaseAnywhere;
    using Script::onTap;

    std::function<void(TestScript&)> initFn;
    void init() override {
        if (initFn) initFn(*this);
    }
    // Declares an attribute held by this script.
    void declare(const std::string& name, eng::AttrKind kind, eng::Value def = {}) {
        attr(name, fields_[name], kind, std::move(def));
    }
    eng::Value& field(const std::string& name) { return fields_[name]; }

  private:
    std::map<std::string, eng::Value> fields_;
};

using InitFn = std::function<void(TestScript&)>;

class EngineTest : public EngineFixture {
  protected:
    void SetUp() override;

    // Registers a behaviour; `declare` runs in its constructor (attributes, events).
    void behaviour(const std::string& name, InitFn init, InitFn declare = {});
    void actorSheet(int typeId, InitFn init);
    void sceneSheet(int sceneId, InitFn init);

    // Adds a scene and builds it at once.
    void start(int id, const std::string& json = "{}", const std::string& name = "");

    // A script instance found by name on the current scene (scene level), or on an actor.
    TestScript* sceneScript(const std::string& name) const;
    static TestScript* actorScript(eng::Actor* a, const std::string& name);

    std::vector<std::string> log;  // what the test's scripts record, in order
};

}  // namespace engine_tests
