// The cost of one frame (input, tasks, per-frame listeners, motion and physics, and the display
// list) in scenes the player spends time in. Each benchmark boots the game once, enters its
// scene as play would leave it, lets the scene's start-up settle for a second, then times a
// fixed run of frames: 30 s of play. A frame has 15.4 ms at 65 frames a second, shared with the
// renderer, so the game's own share should stay well under a millisecond. Frames are timed one
// by one: each benchmark reports the median, the 99th percentile and the slowest frame.
//
// The switch benchmarks walk through a door as the player does (fade-out, the frame that builds
// the room, fade-in, the frame that autosaves 100 ms after the build, then a second of play) and
// report the build frame and the autosave frame beside the rest.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/frame_times.h"
#include "platform/frame_clock.h"

namespace {

constexpr int kTimedFrames = 30 * plat::kFramesPerSecond;
constexpr double kSettleMs = 1000;
// Targets, in microseconds of the game's own work in one frame.
constexpr double kSettledP99Us = 1000;     // well under a millisecond of the 15.4 ms
constexpr double kBuildMaxUs = 4000;       // the frame that builds a room on a switch with fades
constexpr double kAutosaveMedianUs = 200;  // the frame that autosaves

constexpr int kMenu = 10, kMusicRoom = 90, kCellar = 98, kHall = 102;
constexpr int kSlot = 182;   // INVpics: one per held item in the bar
constexpr int kDrop = 1026;  // bloodDrop: a dynamic body under the cellar's gravity

// Boots, or says why not; null when the benchmark cannot run.
std::unique_ptr<bench::BenchGame> boot(benchmark::State& state) {
    auto game = std::make_unique<bench::BenchGame>();
    if (!game->ok()) {
        state.SkipWithError(game->error().c_str());
        return nullptr;
    }
    return game;
}

void reportDisplayList(benchmark::State& state, bench::BenchGame& game) {
    state.counters["drawItems"] = double(game.engine().displayList().items.size());
}

// Times the frames; the scene must still be the one entered.
void timeFrames(benchmark::State& state, bench::BenchGame& game, int sceneId) {
    bench::FrameTimes times;
    for (auto _ : state) times.time([&] { game.frame(); });
    if (game.sceneId() != sceneId) state.SkipWithError("the scene changed while timed");
    times.report(state, "", "p99", kSettledP99Us);
    reportDisplayList(state, game);
}

// The menu as the splash leaves it.
void BM_FrameMenu(benchmark::State& state) {
    auto game = boot(state);
    if (!game) return;
    game->engine().attributes().set("LENGUAGE", "EN");
    game->engine().attributes().set("quenmar", "tollard");
    if (!game->enter(kMenu)) return state.SkipWithError("no menu in the scene table");
    game->runMs(kSettleMs);
    timeFrames(state, *game, kMenu);
}

// The hall of a new game with a full bar: twelve items, eight of them shown.
void BM_FrameHallFullInventory(benchmark::State& state) {
    auto game = boot(state);
    if (!game) return;
    const std::vector<std::string> held = {"chiave",   "Q1",         "Q2",         "Q3",
                                           "Q4",       "med1",       "med2",       "soldatino",
                                           "mandrake", "piedePorco", "mazzoCarte", "medCAM1"};
    game->newGame(held);
    if (!game->enter(kHall)) return state.SkipWithError("no STARTtollard in the scene table");
    game->runMs(kSettleMs);
    const size_t slots = game->engine().switcher().scene()->actorsOfType(kSlot).size();
    if (slots != held.size()) return state.SkipWithError("the bar does not show every item");
    timeFrames(state, *game, kHall);
    state.counters["slots"] = double(slots);
}

// The music room with the boy's request for the deck in the text box: the deck taken
// (mazzoCarte 0), the tic-tac-toe clue earned (cartegame 3), the deck held.
void BM_FrameMusicRoomTextBox(benchmark::State& state) {
    auto game = boot(state);
    if (!game) return;
    game->newGame({"mazzoCarte"});
    game->setKey("tollard", 1);
    game->setKey("mazzoCarte", 0);
    game->setKey("cartegame", 3);
    if (!game->enter(kMusicRoom)) return state.SkipWithError("no salaMusica in the scene table");
    game->runMs(kSettleMs);
    eng::Scene& room = *game->engine().switcher().scene();
    if (!room.getAttribute("QVedit", "write").boolean())
        return state.SkipWithError("the text box shows no row");
    timeFrames(state, *game, kMusicRoom);
    if (!room.getAttribute("QVedit", "write").boolean())
        state.SkipWithError("the text box was hidden while timed");
}

// The secret cellar with the cut mandrake dripping (gancio 1): drops fall under gravity into
// the pool. Ten drops fill it and stop the dripping, so the room is entered afresh whenever
// that happens, untimed, to keep the bodies falling for the whole run.
void BM_FrameCellarPhysics(benchmark::State& state) {
    auto game = boot(state);
    if (!game) return;
    auto dripping = [&] {
        game->newGame();
        game->setKey("gancio", 1);
        if (!game->enter(kCellar)) return false;
        game->runMs(kSettleMs);
        return true;
    };
    if (!dripping()) return state.SkipWithError("no cantinaSecret in the scene table");
    if (game->engine().switcher().scene()->actorsOfType(kDrop).empty())
        return state.SkipWithError("no drop falls in the cellar");
    int refills = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        times.time([&] { game->frame(); });
        if (game->key("gancio").number() == 0) {
            state.PauseTiming();
            dripping();
            ++refills;
            state.ResumeTiming();
        }
    }
    if (game->sceneId() != kCellar) state.SkipWithError("the scene changed while timed");
    times.report(state, "", "p99", kSettledP99Us);
    reportDisplayList(state, *game);
    state.counters["refills"] = refills;
}

// Through the door from the hall into `room` and back, again and again, every frame timed: the
// frames of the fades, the frame that builds the room, the one that autosaves 100 ms later (the
// bar's scene behaviour saves then) and a second of play in the room.
void switchThrough(benchmark::State& state, int room) {
    auto game = boot(state);
    if (!game) return;
    game->newGame({"chiave", "Q1", "Q2", "mandrake"});
    if (!game->enter(kHall)) return state.SkipWithError("no STARTtollard in the scene table");
    game->runMs(kSettleMs);
    const double fade = game->engine().attributes().get("transiction").number();
    bench::FrameTimes all, builds, saves;
    int target = room;
    for (auto _ : state) {
        if (!game->engine().switcher().switchScene(target, fade, fade))
            return state.SkipWithError("the switch was refused");
        // A new scene shows by its start time (the new one may take the old one's address).
        std::int64_t built = game->engine().switcher().scene()->startMicros();
        bool arrived = false, saved = false;
        // The fade-out, the build, the fade-in and a second of the new room.
        for (int f = 0; f < 3 * plat::kFramesPerSecond; ++f) {
            double us = all.time([&] { game->frame(); });
            const eng::Scene* now = game->engine().switcher().scene();
            if (!now) continue;
            if (now->startMicros() != built) {
                builds.add(us);
                built = now->startMicros();
                arrived = true;
            } else if (arrived && !saved && now->elapsedMs() >= 100) {
                saves.add(us);
                saved = true;
            }
        }
        if (game->sceneId() != target) return state.SkipWithError("the switch did not arrive");
        target = target == room ? kHall : room;
    }
    all.report(state, "", "p99", kSettledP99Us);
    builds.report(state, "build_", "max", kBuildMaxUs);
    saves.report(state, "autosave_", "median", kAutosaveMedianUs);
}

void BM_SwitchHallAndMusicRoom(benchmark::State& state) {
    switchThrough(state, kMusicRoom);
}
void BM_SwitchHallAndCellar(benchmark::State& state) {
    switchThrough(state, kCellar);
}

BENCHMARK(BM_FrameMenu)->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);
BENCHMARK(BM_FrameHallFullInventory)->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);
BENCHMARK(BM_FrameMusicRoomTextBox)->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);
BENCHMARK(BM_FrameCellarPhysics)->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);
BENCHMARK(BM_SwitchHallAndMusicRoom)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SwitchHallAndCellar)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
