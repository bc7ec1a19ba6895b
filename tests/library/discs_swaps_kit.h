#pragma once
// A bare engine for the sibling episodes' drawer, hat, swap, disc, bottle and sliding-tile
// scripts on fixture scenes. The shipped resource data lack the sibling actor types, so the kit
// adds them (with the ids the scripts name) and an inventory bar stand-in that records what it
// is sent.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/interaction_kit.h"
#include "engine/engine.h"
#include "library/registration.h"
#include "support/game_fixture.h"
#include "support/scene_builder.h"

namespace discs_swaps_kit {

using Json = nlohmann::json;
using interaction_kit::BarLog;
using interaction_kit::InvBStandIn;

// Fixture types with the sibling ids, and a few of our own for carriers the scripts do not name.
constexpr int kDesk = 682, kCodePopUp = 674, kContentA = 660, kContentB = 734;
constexpr int kHat = 2100, kCompanion = 690;
constexpr int kSwapPiece = 676;
constexpr int kTile = 810, kDisc = 812, kDiscArrow = 2102;
constexpr int kBottle = 2104, kBottleSlot = 2106, kTube = 2108, kFlower = 844;
constexpr int kDie = 827;
constexpr int kBoxDisc = 515, kBoxButton = 517, kBoxPart = 545;
constexpr int kSlidingPiece = 524;
constexpr int kRightArrow = 70;  // a navigation arrow of group 5, from the shipped data

using testing_support::addActorType;
using testing_support::numbered;
using testing_support::plain;
using testing_support::with;

class DiscsSwapsFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Json res = Json::parse(platform().readText("assets/data/resources.json").value_or("{}"));
        const Json floating = {{"body", "dynamic"}, {"gravity", false}};
        addActorType(res, kContentA, "drawerContentA", {"Animation 0"}, 40, 40);
        addActorType(res, kContentB, "drawerContentB", {"Animation 0"}, 40, 40);
        // Light, so an impulse of 25 lifts it by some 30 px in 300 ms.
        addActorType(res, kHat, "hat", {"Animation 0"}, 60, 40,
                     {{"body", "dynamic"}, {"density", 0.1}});
        addActorType(res, kCompanion, "hatCompanion", {"Animation 0"}, 20, 20);
        std::vector<std::string> pieces = numbered("", 1, 9);
        pieces.insert(pieces.begin(), "Animation 0");
        addActorType(res, kSwapPiece, "swapPiece", pieces, 50, 50);
        addActorType(res, kTile, "rimTile", numbered("Animation ", 0, 3), 32, 32, floating);
        addActorType(res, kDisc, "turningDisc", {"Animation 0"}, 192, 192);
        addActorType(res, kDiscArrow, "discArrow", {"Animation 0", "Animation 1"}, 30, 30);
        addActorType(res, kBottle, "bottle", {"Animation 0", "b1", "b2", "b3", "x"}, 30, 50);
        addActorType(res, kBottleSlot, "bottleSlot", {"Animation 4", "1", "2", "3", "4"}, 32, 64);
        addActorType(res, kTube, "tube", {"0", "1"}, 40, 120);
        addActorType(res, kFlower, "flower", {"Animation 0"}, 40, 40);
        addActorType(res, kDie, "die", numbered("Animation ", 0, 4), 50, 50);
        addActorType(res, kBoxDisc, "boxDisc", numbered("", 1, 4), 100, 100);
        addActorType(res, kBoxButton, "boxButton", numbered("", 1, 5), 40, 40);
        addActorType(res, kBoxPart, "boxPart", {"Animation 0"}, 100, 20);
        addActorType(res, kSlidingPiece, "slidingPiece", numbered("", 0, 20), 32, 32);
        setAssetText("assets/data/resources.json", res.dump());
        loadResources();
        ASSERT_TRUE(engine().tracer().dataErrors().empty())
            << engine().tracer().dataErrors().front();
        engine().resourceMap().putText("609.fnt", interaction_kit::testFont());
        library::registerDiscsAndSwaps(engine().scripts());
        auto log = bar;
        engine().scripts().addBehaviour("invB",
                                        [log] { return std::make_unique<InvBStandIn>(log); });
        engine().attributes().set("quenmar", "pellovin");
    }

    // A scene with the bar stand-in, actor layers 0, 5 and 9, these actors and 32-pixel tiles
    // unless told otherwise; one frame runs and the sounds of the build are forgotten.
    void enter(const Json& actors, int tile = 32) {
        Json scene = {
            {"tile", Json::array({tile, tile})},
            {"layers",
             Json::array({Json{{"id", 0}, {"name", "actors"}}, Json{{"id", 5}, {"name", "rings"}},
                          Json{{"id", 9}, {"name", "drawer"}}})},
            {"behaviours", Json::array({Json{{"name", "invB"}, {"values", Json::object()}}})},
            {"actors", actors}};
        const int id = nextId++;
        addScene(id, "fixture" + std::to_string(id), scene.dump());
        select("z");  // as the real bar sets it at every start
        goTo(id);
        advanceFrames(1);
        platform().sounds.clear();
    }

    void setKey(const std::string& key, eng::Value v) {
        eng::Value& m = engine().game("objMap");
        if (!m.isMap()) m = eng::Value::newMap();
        m.map()->set(key, std::move(v));
    }

    // Presses (one frame) and releases (the next) at a point; `pressedAt` is the press's frame
    // time, from which the scripts' delays count.
    void tapAt(double x, double y) {
        press(x, y);
        pressedAt = nowMs();
        release(x, y);
    }
    // The same at the centre of an actor's hit area.
    void clickOn(const eng::Actor* a) {
        ASSERT_TRUE(a);
        auto [x, y] = a->hitCenter();
        tapAt(x, y);
    }
    // Runs frames until the frame time reaches `ms` (scene time of the engine's clock).
    void runUntil(double ms) {
        while (engine().nowMicros() < std::llround(ms * 1000)) advanceFrames(1);
    }
    // Runs frames up to the last one before `ms`: a task due at `ms` has not run yet.
    void runUntilJustBefore(double ms) { runUntil(ms - 15.4); }

    // The n-th live actor (from 1) of a type id, or null.
    using FixtureBase::actor;
    eng::Actor* actor(int typeId, int n = 1) const {
        auto all = actors(typeId);
        return n >= 1 && size_t(n) <= all.size() ? all[size_t(n - 1)] : nullptr;
    }

    eng::Value scriptAttr(const eng::Actor* a, const std::string& script,
                          const std::string& name) const {
        return a ? a->getAttribute(script, name) : eng::Value();
    }

    std::shared_ptr<BarLog> bar = std::make_shared<BarLog>();
    double pressedAt = 0;
    int nextId = 700;
};

}  // namespace discs_swaps_kit
