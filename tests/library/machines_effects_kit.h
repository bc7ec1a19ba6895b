#pragma once
// A bare engine for the sibling episodes' tile order, levers, circuit, press-order puzzles, lab
// dials, text box variant, rotating tiles, room effects and story stubs on fixture scenes. The
// shipped resource data lack most of their actor types, so the kit adds them with the ids the
// scripts name (and a few of its own for carriers the scripts do not name), fonts of known
// metrics, and an inventory bar stand-in that records what it is sent.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/interaction_kit.h"
#include "engine/engine.h"
#include "library/registration.h"
#include "support/game_fixture.h"
#include "support/scene_builder.h"

namespace machines_kit {

using Json = nlohmann::json;
using interaction_kit::BarLog;
using interaction_kit::InvBStandIn;

constexpr int kOrderTile = 527, kLever = 529;
constexpr int kPiece = 531, kSplitter = 534, kPulse = 536, kPassiveLamp = 538, kLamp = 540;
constexpr int kKey = 549, kPaintingOne = 551, kPaintingThree = 563, kArm = 793, kPoster = 795;
constexpr int kDial = 867, kRotTile = 622;
constexpr int kStain = 348, kDrop = 350, kTopFigure = 461, kFadingFigure = 633, kMote = 766;
// Carriers of our own: a plain figure, a dynamic body, a second stain type.
constexpr int kFigure = 2200, kBody = 2202, kOtherStain = 2204;
constexpr int kRightArrow = 70;  // a navigation arrow of group 5, from the shipped data

// Sizes of the fixture pictures.
constexpr double kLeverH = 60;
constexpr double kPieceSize = 40, kPulseSize = 8, kLampSize = 20;

using testing_support::addActorType;
using testing_support::numbered;
using testing_support::plain;
using testing_support::turned;
using testing_support::with;

class MachinesFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Json res = Json::parse(platform().readText("assets/data/resources.json").value_or("{}"));
        const Json floating = {{"body", "dynamic"}, {"gravity", false}};
        if (shippedTypesOnly) {
            loadResources();
            registerScripts();
            return;
        }
        addActorType(res, kOrderTile, "orderTile", {"close", "open"}, 50, 50);
        addActorType(res, kLever, "lever", {"Animation 0"}, 30, int(kLeverH));
        // A piece is hit on its entry side only and a splitter in its top-left corner, so the
        // pulses they send from their centres leave them untouched.
        addActorType(res, kPiece, "circuitPiece", {"Animation 0"}, int(kPieceSize), int(kPieceSize),
                     nullptr, Json::array({0, 0, 10, 40}));
        addActorType(res, kSplitter, "splitter", {"Animation 1", "Animation 2"}, 40, 40, nullptr,
                     Json::array({0, 0, 8, 8}));
        // Heavy enough that a push of 80 moves it some 3 px a frame.
        addActorType(res, kPulse, "pulse", {"Animation 1", "Animation 0"}, int(kPulseSize),
                     int(kPulseSize), {{"body", "dynamic"}, {"gravity", false}, {"density", 6.25}});
        addActorType(res, kPassiveLamp, "passiveLamp", {"Animation 0", "Animation 1"},
                     int(kLampSize), int(kLampSize));
        addActorType(res, kLamp, "lamp", {"0", "1", "x"}, int(kLampSize), int(kLampSize));
        addActorType(res, kKey, "keypadKey", numbered("", 0, 9), 40, 40);
        // The seventh character of a painting's type name is its digit.
        addActorType(res, kPaintingOne, "quadro1", {"Animation 0"}, 60, 80, floating);
        addActorType(res, kPaintingThree, "quadro3", {"Animation 0"}, 60, 80, floating);
        addActorType(res, kArm, "leverArm", {"Animation 0", "Animation 1"}, 20, 100);
        addActorType(res, kPoster, "labPoster", {"Animation 0"}, 200, 150);
        addActorType(res, kDial, "labDial", {"Animation 0"}, 60, 60);
        addActorType(res, kRotTile, "rotatingTile", numbered("", 0, 11), 100, 100);
        addActorType(res, kStain, "liftStain", {"Animation 0", "a", "b"}, 30, 30);
        addActorType(res, kOtherStain, "otherStain", {"Animation 0", "a", "b"}, 30, 30);
        addActorType(res, kDrop, "drop", {"Animation 0"}, 6, 10);
        addActorType(res, kTopFigure, "topFigure", {"Animation 0"}, 40, 40);
        addActorType(res, kFigure, "figure", {"Animation 0", "colonell", "strunkel", "other"}, 40,
                     80);
        addActorType(res, kBody, "body", {"Animation 0"}, 20, 20, floating);
        setAssetText("assets/data/resources.json", res.dump());
        loadResources();
        ASSERT_TRUE(engine().tracer().dataErrors().empty())
            << engine().tracer().dataErrors().front();
        registerScripts();
    }

    void registerScripts() {
        for (int id : {457, 632})
            engine().resourceMap().putText(std::to_string(id) + ".fnt",
                                           interaction_kit::testFont());
        library::registerMachinesAndEffects(engine().scripts());
        auto log = bar;
        engine().scripts().addBehaviour("invB",
                                        [log] { return std::make_unique<InvBStandIn>(log); });
        engine().attributes().set("SELEZ", "z");
        engine().attributes().set("transiction", 0.4);
        engine().attributes().set("objMap", eng::Value::newMap());
    }

    // The sibling scenes the puzzles lead to, which this episode's table lacks.
    void addSiblingScenes() {
        for (int id : {21, 57, 58}) addScene(id, "sibling" + std::to_string(id), "{}");
    }

    // A scene with the bar stand-in, these actors and scene behaviours; one frame runs and the
    // sounds of the build are forgotten.
    void enter(const Json& actors, const Json& behaviours = Json::array(),
               const std::string& name = "") {
        Json b = behaviours;
        b.insert(b.begin(), Json{{"name", "invB"}, {"values", Json::object()}});
        Json scene = {{"layers", Json::array({Json{{"id", 0}, {"name", "back"}},
                                              Json{{"id", 1}, {"name", "front"}}})},
                      {"behaviours", b},
                      {"actors", actors}};
        const int id = nextId++;
        addScene(id, name.empty() ? "fixture" + std::to_string(id) : name, scene.dump());
        goTo(id);
        advanceFrames(1);
        platform().sounds.clear();
    }

    void setKey(const std::string& key, eng::Value v) {
        engine().game("objMap").map()->set(key, std::move(v));
    }

    void clickOn(const eng::Actor* a) {
        ASSERT_TRUE(a);
        auto [x, y] = a->hitCenter();
        click(x, y);
    }
    void pressOn(const eng::Actor* a) {
        ASSERT_TRUE(a);
        auto [x, y] = a->hitCenter();
        press(x, y);
    }

    static eng::Value scriptAttr(const eng::Actor* a, const std::string& script,
                                 const std::string& name) {
        return a ? a->getAttribute(script, name) : eng::Value();
    }
    // The live actor placed with this placement id.
    eng::Actor* placed(const std::string& id) const { return scene()->placed(id).get(); }

    // Runs frames until the scene is `id` or `ms` have passed.
    bool reachesScene(int id, double ms) {
        for (double waited = 0; waited <= ms; waited += 1000.0 / 65) {
            if (sceneId() == id) return true;
            advanceFrames(1);
        }
        return sceneId() == id;
    }

    std::shared_ptr<BarLog> bar = std::make_shared<BarLog>();
    int nextId = 800;
    // Set before SetUp: the game's own resource data, which lack most sibling types.
    bool shippedTypesOnly = false;
};

// A placement with an id.
inline Json named(Json placement, const std::string& id) {
    placement["id"] = id;
    return placement;
}

}  // namespace machines_kit
