#pragma once
// The whole game, entered straight into one room from a new game's progress with a few keys
// changed, for the tests of the room objects: what is held and selected, the sounds since a
// mark, the switch a press asked for, and stand-ins for the behaviours of other units that a
// room carries (the boy, the desk's two drawers) so a test sees only its object's effects.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/new_game_fixture.h"

namespace room_objects {

// A behaviour that records what it gets: its start-up (and whether it was enabled then), the
// presses and drawing passes the engine hands it, and its custom events.
struct StandInLog {
    int inits = 0;
    bool enabledAtInit = true;
    int presses = 0;
    int draws = 0;
    std::vector<std::string> events;
};

class StandIn : public eng::Script {
  public:
    StandIn(StandInLog& log, std::vector<std::string> events, std::string lookAtInit)
        : log_(log), look_(std::move(lookAtInit)) {
        for (const std::string& e : events) event(e, [this, e] { log_.events.push_back(e); });
    }
    void init() override {
        ++log_.inits;
        log_.enabledAtInit = enabled();
        if (!look_.empty() && actor()) actor()->setAnimation(look_);
        onMouse([this](int state) {
            if (state == 3) ++log_.presses;
        });
        onDraw([this](eng::Graphics&) { ++log_.draws; });
    }

  private:
    StandInLog& log_;
    std::string look_;
};

class RoomFixture : public testing_support::NewGameFixture {
  protected:
    using Keys = std::map<std::string, eng::Value>;

    // A new game's progress with `changed` laid over it, `held` in the bar, then the room.
    void enter(int sceneId, const Keys& changed = {}, const std::vector<std::string>& held = {}) {
        newGame();
        eng::MapPtr map = engine().attributes().get("objMap").map();
        for (const auto& [k, v] : changed) map->set(k, v);
        eng::ListPtr inv = engine().attributes().get("inventariotollard").list();
        inv->clear();
        for (const std::string& k : held) inv->push_back(eng::Value(k));
        goTo(sceneId);
        markSounds();
    }
    // The same room again (or another), keeping the progress as it stands.
    void reenter(int sceneId) {
        goTo(sceneId);
        markSounds();
    }

    // Frames run until the frame time reaches `ms` (absolute), so a task due then has run; or
    // until the last frame before it, so it has not.
    void runUntil(double ms) {
        while (nowMs() < ms) advanceFrames(1);
    }
    void runUntilJustBefore(double ms) {
        while (nowMs() + 1000.0 / 65 < ms - 0.5)
            advanceFrames(1);  // frame times are whole microseconds
    }
    // When the running scene was built.
    double sceneStartMs() const { return double(scene()->startMicros()) / 1000.0; }

    // The n-th live actor of a type id (from 1); null when there is none.
    eng::Actor* actor(int typeId, int n = 1) const {
        auto all = actors(typeId);
        return n >= 1 && size_t(n) <= all.size() ? all[size_t(n - 1)] : nullptr;
    }
    using GameFixture::actor;

    bool holds(const std::string& key) const {
        for (const std::string& k : held())
            if (k == key) return true;
        return false;
    }
    // objMap[key] loosely equal to v.
    bool keyIs(const std::string& key, const eng::Value& v) const {
        return eng::looseEq(objMap(key), v);
    }

    void markSounds() { soundMark_ = soundsPlayed().size(); }
    // The sounds played since the last mark (entering a room sets one).
    std::vector<int> newSounds() const {
        std::vector<int> all = soundsPlayed();
        return std::vector<int>(all.begin() + long(std::min(soundMark_, all.size())), all.end());
    }

    // The scene a press asked to switch to (0 when none is under way).
    int switchTarget() {
        return engine().switcher().switching() ? engine().switcher().state().targetId : 0;
    }

    // Replaces a behaviour of the registry by a recording stand-in for the rooms built after.
    void standIn(const std::string& name, StandInLog& log, std::vector<std::string> events = {},
                 std::string lookAtInit = "") {
        engine().scripts().addBehaviour(name, [&log, events, lookAtInit] {
            return std::make_unique<StandIn>(log, events, lookAtInit);
        });
    }

    void SetUp() override {
        GameFixture::SetUp();
        // The boy of the music room and the boy's room answers through this stand-in.
        standIn("tollardB", boy, {"click"});
    }
    StandInLog boy;

  private:
    size_t soundMark_ = 0;
};

}  // namespace room_objects
