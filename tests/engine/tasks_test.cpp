// Run-later and periodic tasks: when they run, in which order, and that an owner's end takes
// its tasks with it, also when an actor of the same type is created again.
#include <gtest/gtest.h>

#include <limits>

#include "platform/frame_clock.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

using Tasks = EngineTest;

// The first frame whose time has reached t.
std::int64_t firstFrameAt(std::int64_t micros) {
    std::int64_t k = 0;
    while (plat::frameTimeMicros(k) < micros) ++k;
    return k;
}

TEST_F(Tasks, RunInTheFirstFrameThatReachesTheirDueTime) {
    std::vector<std::pair<double, std::int64_t>> ran;  // delay, frame
    behaviour("sched", [&](TestScript& s) {
        for (double ms : {0.0, 1.0, 15.0, 16.0, 100.0, 200.0, 1000.0})
            s.after(ms, [&, ms] { ran.emplace_back(ms, engine().frameIndex()); });
    });
    start(1, R"({"behaviours": [{"name": "sched"}]})");  // built at time 0
    advanceMs(1100);
    ASSERT_EQ(ran.size(), 7u);
    for (const auto& [ms, frame] : ran)
        EXPECT_EQ(frame, firstFrameAt(std::int64_t(ms * 1000))) << ms << " ms";
}

// Delays a script computes from saved numbers: one past what the clock holds waits for as long
// as it can, one that is no number runs at once; a periodic one never overruns the clock.
TEST_F(Tasks, HostileDelaysAreHeldToWhatTheClockTakes) {
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    std::vector<std::string> ran;
    behaviour("sched", [&](TestScript& s) {
        s.after(1e308, [&] { ran.push_back("1e308"); });
        s.after(kInf, [&] { ran.push_back("inf"); });
        s.after(kNaN, [&] { ran.push_back("NaN"); });
        s.after(-kInf, [&] { ran.push_back("-inf"); });
        s.every(1e300, [&] { ran.push_back("every 1e300"); });
        s.every(kNaN, [&] { ran.push_back("every NaN"); });
    });
    start(1, R"({"behaviours": [{"name": "sched"}]})");
    advanceMs(100);
    EXPECT_EQ(ran, (std::vector<std::string>{"-inf", "NaN", "every NaN"}));
}

TEST_F(Tasks, SameFrameRunsByDueTimeThenSchedulingOrder) {
    behaviour("sched", [&](TestScript& s) {
        s.after(45, [&] { log.push_back("45a"); });
        s.after(40, [&] { log.push_back("40"); });
        s.after(45, [&] { log.push_back("45b"); });
        s.after(42, [&] { log.push_back("42"); });
        s.after(45, [&] { log.push_back("45c"); });
    });
    start(1, R"({"behaviours": [{"name": "sched"}]})");
    advanceFrames(3);  // frame 2 at 30.7 ms: nothing due yet
    EXPECT_TRUE(log.empty());
    advanceFrames(1);  // frame 3 at 46.1 ms: all five
    EXPECT_EQ(log, (std::vector<std::string>{"40", "42", "45a", "45b", "45c"}));
}

TEST_F(Tasks, ATaskScheduledByATaskWaitsForTheNextFrame) {
    std::vector<std::int64_t> frames;
    behaviour("sched", [&](TestScript& s) {
        s.after(0, [&, ps = &s] {
            frames.push_back(engine().frameIndex());
            ps->after(0, [&] { frames.push_back(engine().frameIndex()); });
        });
    });
    start(1, R"({"behaviours": [{"name": "sched"}]})");
    advanceFrames(3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1}));
}

TEST_F(Tasks, PeriodicTaskKeepsItsOwnCadence) {
    std::vector<std::int64_t> frames;
    behaviour("tick", [&](TestScript& s) {
        s.every(100, [&] { frames.push_back(engine().frameIndex()); });
    });
    start(1, R"({"behaviours": [{"name": "tick"}]})");
    advanceMs(1000);
    ASSERT_EQ(frames.size(), 10u);
    // Each run is due at the previous due time + 100 ms, not at the previous run + 100 ms.
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], firstFrameAt(std::int64_t(i + 1) * 100000)) << "run " << i + 1;
}

TEST_F(Tasks, PeriodShorterThanAFrameRunsOncePerFrame) {
    int runs = 0;
    behaviour("tick", [&](TestScript& s) { s.every(5, [&] { ++runs; }); });
    start(1, R"({"behaviours": [{"name": "tick"}]})");
    advanceFrames(10);
    EXPECT_LE(runs, 10);
    EXPECT_GE(runs, 9);
}

// A recycled actor's tasks, run-later and periodic, never run: not after its end, and not
// when a new actor of the same type (which a pool would hand out again) takes its place.
TEST_F(Tasks, RecycledOwnersTasksNeverRun) {
    int boxCount = 0;
    behaviour("maker", [&](TestScript& s) {
        s.after(0, [&, ps = &s] {
            eng::ActorRef first = ps->scene().createActor("carrier", 0, 0);
            ps->scene().recycle(first);
            ps->scene().createActor("carrier", 0, 0);  // created again in the same frame
        });
        s.after(60, [&] { log.push_back("scene task"); });
    });
    behaviour("carried", [&](TestScript& s) {
        int n = ++boxCount;
        s.after(100, [&, n] { log.push_back("later " + std::to_string(n)); });
        s.every(50, [&, n] { log.push_back("every " + std::to_string(n)); });
    });
    start(1, R"({"behaviours": [{"name": "maker"}]})");
    advanceMs(130);
    EXPECT_EQ(log, (std::vector<std::string>{"every 2", "scene task", "later 2", "every 2"}));
    EXPECT_EQ(scene()->actorsOfType("carrier").size(), 1u);
}

TEST_F(Tasks, ActorRecyclingItselfDropsItsPendingAndPeriodicTasks) {
    behaviour("carried", [&](TestScript& s) {
        s.every(50, [&, ps = &s] {
            log.push_back("tick");
            if (log.size() == 2) {
                ps->scene().recycle(ps->self());
                ps->after(10, [&] { log.push_back("scheduled by the dead"); });
            }
        });
        s.after(500, [&] { log.push_back("late"); });
    });
    start(1, R"({"actors": [{"type": "carrier", "x": 0, "y": 0}]})");
    advanceMs(700);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick"}));
    EXPECT_EQ(scene()->tasks().pending(), 0u);
}

// Due in the same frame as the task that recycles its owner, but later in the order: it is
// skipped, not run on a dead actor.
TEST_F(Tasks, OwnerRecycledEarlierInTheSameTaskPhase) {
    behaviour("carried",
              [&](TestScript& s) { s.after(20, [&] { log.push_back("carrier task"); }); });
    behaviour("sweeper", [&](TestScript& s) {
        s.after(10, [&, ps = &s] {
            log.push_back("sweep");
            for (const auto& r : ps->scene().actorsOfType("carrier")) ps->scene().recycle(r);
        });
    });
    start(
        1,
        R"({"behaviours": [{"name": "sweeper"}], "actors": [{"type": "carrier", "x": 0, "y": 0}]})");
    advanceFrames(3);  // frame 2 at 30.8 ms: both due
    EXPECT_EQ(log, (std::vector<std::string>{"sweep"}));
}

TEST_F(Tasks, DisabledScriptsTasksStillRun) {
    behaviour("sched", [&](TestScript& s) {
        s.setEnabled(false);
        s.after(20, [&] { log.push_back("ran"); });
    });
    start(1, R"({"behaviours": [{"name": "sched"}]})");
    advanceMs(40);
    EXPECT_EQ(log, (std::vector<std::string>{"ran"}));
}

}  // namespace
}  // namespace engine_tests
