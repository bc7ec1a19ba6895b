// The whole game under random play: seeded presses, releases, clicks, taps of live actors,
// scene switches over every scene and odd attribute values, with the game's invariants checked
// after every step. A failing run prints its seed; to replay one seed alone (TRACE lists every
// action, STEPS sets the number of inputs):
//   SWINGMERE_MONKEY_SEED=<seed> SWINGMERE_MONKEY_STEPS=<n> SWINGMERE_MONKEY_TRACE=1
//   monkey_tests --gtest_filter=MonkeyReplay.Replay
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_attributes.h"
#include "support/files.h"
#include "tests/support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// Inputs per seed in CI; the seeds below share the run so ctest spreads it over the cores.
constexpr int kStepsPerSeed = 5000;

// An empty variable counts as unset: NAME= gives null just as a missing one does. The pointer
// leads into the process's environment and is not a copy.
const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// The forms SELEZ takes: nothing held, an item held, the pop-up or the text box.
bool isSelezForm(const eng::Value& v) {
    if (!v.isText()) return false;
    const std::string s = v.text();
    if (s == "z" || s == "POPUP" || s == "TEXT") return true;
    // The length test refuses a bare "SEL": something must stand before the suffix, so "keySEL"
    // passes with its six characters.
    return s.size() > 3 && s.ends_with("SEL");
}

// Every draw, whether of an action, a point or a value, comes from the one generator rng_, so
// adding or reordering a single draw changes all that a given seed does afterwards.
class MonkeyRun : public GameFixture {
  protected:
    // Seeds the generator, then alternates one action with one check until enough pointer inputs
    // are made. A smaller step count plays the beginning of the same run, which helps to close in
    // on a failure.
    void play(std::uint64_t runSeed, int steps) {
        rng_.seed(runSeed);
        trace_ = env("SWINGMERE_MONKEY_TRACE") != nullptr;
        std::cerr << "monkey seed " << runSeed << ", " << steps
                  << " inputs (replay: SWINGMERE_MONKEY_SEED=" << runSeed
                  << " monkey_tests --gtest_filter=MonkeyReplay.Replay)\n";
        scenes_.clear();
        for (const auto& [id, name] : engine().sceneTable()) scenes_.push_back(id);
        // Adding or removing a scene means changing this number; a mismatch ends the run before
        // the first action.
        ASSERT_EQ(scenes_.size(), 29u);

        int inputs = 0;
        // Scene switches, attribute changes and waits return 0, so a run takes more steps than
        // inputs: with 87 rolls in 100 making an input, 5000 inputs take about 5750 steps.
        for (long step = 0; inputs < steps; ++step) {
            inputs += act();
            checkInvariants(runSeed, step);
            // A failed ASSERT leaves only the function it stands in, so the loop has to ask for
            // the failure itself. Stopping at once keeps the reported actions the ones that led to
            // it.
            if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
        }
    }

  private:
    // One random action; returns how many pointer inputs it made.
    int act() {
        // Out of 100 rolls, 3 switch scene, 5 set an attribute, 5 wait, 32 tap an actor, 25 click,
        // 15 press and 15 release. The bounds below are cumulative, so the order of the tests
        // matters.
        int roll = pick(0, 99);
        if (roll < 3) {
            int id = scenes_[size_t(pick(0, int(scenes_.size()) - 1))];
            note("goto " + std::to_string(id));
            goTo(id);
            return 0;
        }
        if (roll < 8) {
            setOddAttribute();
            return 0;
        }
        if (roll < 13) {
            int ms = pick(0, 700);
            note("wait " + std::to_string(ms));
            advanceMs(ms);
            return 0;
        }
        // With no actor to tap, a roll of 13 to 44 falls through and, being under 70, becomes a
        // click at a random point, so the step still makes one input.
        if (roll < 45) {
            if (tapLiveActor()) return 1;
        }
        auto [x, y] = point();
        if (roll < 70) {
            note("click " + std::to_string(x) + " " + std::to_string(y));
            click(x, y);
            return 1;
        }
        // Presses and releases are drawn independently, so two presses in a row and a release with
        // no press before it both occur.
        if (roll < 85) {
            note("press " + std::to_string(x) + " " + std::to_string(y));
            press(x, y);
        } else {
            note("release " + std::to_string(x) + " " + std::to_string(y));
            release(x, y);
        }
        return 1;
    }

    bool tapLiveActor() {
        if (!scene()) return false;
        // The list is copied, since the click below may change the scene's own list.
        std::vector<eng::ActorRef> live = scene()->actors();
        if (live.empty()) return false;
        eng::Actor* a = live[size_t(pick(0, int(live.size()) - 1))].get();
        if (!a) return false;
        auto [x, y] = a->hitCenter();
        note("tap at " + std::to_string(x) + " " + std::to_string(y));
        click(x, y);
        return true;
    }

    // Mostly on the stage, now and then on its edges or off it.
    std::pair<double, double> point() {
        int kind = pick(0, 19);
        if (kind == 0) return {double(pick(-40, 840)), double(pick(-40, 520))};
        // One draw in 20 lands exactly on a corner: 0 or 799 across, 0 or 479 down.
        if (kind == 1) return {pick(0, 1) ? 0.0 : 799.0, pick(0, 1) ? 0.0 : 479.0};
        return {double(pick(0, 799)) + 0.5 * pick(0, 1), double(pick(0, 479))};
    }

    // A value of the odd kind a stale or hand-edited save could hold.
    eng::Value oddValue() {
        switch (pick(0, 13)) {
            case 0:
                return -1;
            case 1:
                return 0;
            case 2:
                return 1e9;
            case 3:
                return -1e300;
            case 4:
                return 0.5;
            case 5:
                return std::numeric_limits<double>::quiet_NaN();
            case 6:
                return "";
            case 7:
                return "~x00e9~x";
            case 8:
                return std::string(300, 'w');
            case 9:
                return eng::Value::newList();
            case 10:
                return eng::Value::newList({"0", -3, "", 1e12});
            case 11:
                return eng::Value::newMap();
            case 12:
                return pick(0, 1) == 1;
            default:
                return "25";
        }
    }

    // An attribute the game holds (SELEZ aside, whose forms are checked) or an objMap entry,
    // set to an odd value.
    void setOddAttribute() {
        eng::GameAttributes& attrs = engine().attributes();
        eng::Value value = oddValue();
        eng::MapPtr objMap = attrs.get("objMap").map();
        // The names below do not leave out objMap itself, so an earlier step may have replaced the
        // whole map; hence the pointer test. The coin is tossed only when there is an entry to
        // change.
        if (objMap && !objMap->entries().empty() && pick(0, 1)) {
            auto entries = objMap->entries();
            std::string key = entries[size_t(pick(0, int(entries.size()) - 1))].first;
            note("set objMap." + key + " " + value.text());
            objMap->set(key, value);
            return;
        }
        // Names are gathered first and the value is set after the loop, so the attributes are not
        // changed while they are being walked.
        std::vector<std::string> names;
        for (const auto& [name, v] : attrs.all()) {
            if (name != "SELEZ") names.push_back(name);
        }
        if (names.empty()) return;
        std::string name = names[size_t(pick(0, int(names.size()) - 1))];
        note("set " + name + " " + value.text());
        attrs.set(name, value);
    }

    void checkInvariants(std::uint64_t runSeed, long step) {
        std::ostringstream where;
        where << "seed " << runSeed << ", step " << step << ", scene " << sceneId()
              << "; the last actions:";
        for (const std::string& a : recent_) where << "\n  " << a;
        const std::string context = where.str();

        const eng::Value selez = attr("SELEZ");
        ASSERT_TRUE(isSelezForm(selez)) << "SELEZ is '" << selez.text() << "'; " << context;

        if (scene()) {
            for (const eng::ActorRef& ref : scene()->actors()) {
                const eng::Actor* a = ref.get();
                if (!a) continue;
                // Odd attribute values include NaN and -1e300, which arithmetic could carry into a
                // position.
                ASSERT_TRUE(std::isfinite(a->x()) && std::isfinite(a->y()))
                    << "an actor at (" << a->x() << ", " << a->y() << "); " << context;
            }
        }

        fs::path slot = fs::path(dataDir()) / eng::GameAttributes::kSlotFile;
        if (fs::exists(slot)) {
            const std::string text = testing_support::readFile(slot);
            // The false argument turns parse exceptions off, so broken text comes back as a
            // discarded value and fails the assertion with its context.
            auto doc = nlohmann::json::parse(text, nullptr, false);
            ASSERT_TRUE(!doc.is_discarded() && doc.is_object())
                << "the save slot is not a JSON object: " << text.substr(0, 200) << "; " << context;
        }
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Called before the action itself, so that if the action crashes the process, the trace
    // already names it. The last 12 actions are kept for the failure message, traced or not.
    void note(std::string action) {
        if (trace_) std::cerr << action << '\n';
        recent_.push_back(std::move(action));
        if (recent_.size() > 12) recent_.pop_front();
    }

    std::mt19937_64 rng_;
    std::vector<int> scenes_;
    std::deque<std::string> recent_;
    bool trace_ = false;
};

class Monkey : public MonkeyRun, public ::testing::WithParamInterface<int> {
  public:
    // Set in the constructor because gtest runs it before SetUp.
    Monkey() { seed = std::uint64_t(GetParam()); }
};

TEST_P(Monkey, KeepsTheGameWhole) {
    play(std::uint64_t(GetParam()), kStepsPerSeed);
}

// Range leaves out its end, so the seeds are 1 to 10, each a test of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(1, 11));

class MonkeyReplay : public MonkeyRun {
  public:
    MonkeyReplay() {
        if (const char* s = env("SWINGMERE_MONKEY_SEED")) seed = std::strtoull(s, nullptr, 10);
    }
};

TEST_F(MonkeyReplay, Replay) {
    if (!env("SWINGMERE_MONKEY_SEED")) GTEST_SKIP() << "set SWINGMERE_MONKEY_SEED to replay";
    const char* steps = env("SWINGMERE_MONKEY_STEPS");
    play(seed, steps ? std::atoi(steps) : kStepsPerSeed);
}

}  // namespace
