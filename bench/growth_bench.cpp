// How a frame's cost grows with what a scene holds, measured side by side in one run so the
// ratios hold on a busy machine: drawn actors from 0 to 800 in the hall, and the inventory bar
// from 8 held items (all shown) to 192 (8 shown, the rest scrolled off the stage). A frame loop
// linear in actors costs the same for each further actor; the bar costs only for what shows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/frame_times.h"
#include "platform/frame_clock.h"

namespace {

constexpr int kHall = 102;
constexpr int kSlot = 182;         // invSlot: a picture, a drawing listener and a press listener
constexpr int kFramesPerRun = 16;  // a run of frames of one game, then the next game's
constexpr int kRounds = 40;
constexpr double kExtra400TargetUs = 300;  // +400 drawn actors
constexpr double kBarRatioTarget = 2;      // 192 held items against 8

// The hall after `extra` drawn actors were added, or after a new game holding `held` items;
// null, with the reason in `error`, when it cannot be set up.
std::unique_ptr<bench::BenchGame> hallWith(int extra, const std::vector<std::string>& held,
                                           std::string& error) {
    auto game = std::make_unique<bench::BenchGame>();
    if (!game->ok()) {
        error = game->error();
        return nullptr;
    }
    game->newGame(held);
    if (!game->enter(kHall)) {
        error = "no STARTtollard in the scene table";
        return nullptr;
    }
    game->runMs(1000);
    eng::Scene& hall = *game->engine().switcher().scene();
    for (int i = 0; i < extra; ++i) {
        // On the stage, spread over it, each with its own picture.
        eng::ActorRef a = hall.createActor(kSlot, 20 + (i * 37) % 700, 20 + (i * 53) % 380);
        if (eng::Actor* p = a.get()) p->setAnimation(i % 2 ? "chiave" : "mandrake");
    }
    game->runMs(200);
    return game;
}

// The median frame of each game, timed side by side: short runs of frames of each in turn, so
// a machine that speeds up or slows down meanwhile moves every figure alike.
std::vector<double> medianFramesUs(std::vector<std::unique_ptr<bench::BenchGame>>& games,
                                   std::string& error) {
    std::vector<bench::FrameTimes> times(games.size());
    for (int round = 0; round < kRounds; ++round)
        for (size_t i = 0; i < games.size(); ++i)
            for (int f = 0; f < kFramesPerRun; ++f) times[i].time([&] { games[i]->frame(); });
    std::vector<double> medians;
    for (size_t i = 0; i < games.size(); ++i) {
        if (games[i]->sceneId() != kHall) error = "the scene changed while timed";
        medians.push_back(times[i].median());
    }
    return medians;
}

void BM_GrowthDrawnActors(benchmark::State& state) {
    std::string error;
    const int points[] = {0, 100, 200, 400, 800};
    std::vector<double> us;
    for (auto _ : state) {
        std::vector<std::unique_ptr<bench::BenchGame>> games;
        for (int extra : points)
            if (auto game = hallWith(extra, {}, error)) games.push_back(std::move(game));
        if (!error.empty()) break;
        us = medianFramesUs(games, error);
    }
    if (!error.empty()) return state.SkipWithError(error.c_str());
    for (size_t i = 0; i < std::size(points); ++i)
        state.counters["at" + std::to_string(points[i]) + "_us"] = us[i];
    state.counters["extra400_us"] = us[3] - us[0];
    state.counters["extra400_target_us"] = kExtra400TargetUs;
    // 2 when linear: the second 400 actors cost what the first did.
    state.counters["extra800_over_extra400"] =
        us[3] > us[0] ? (us[4] - us[0]) / (us[3] - us[0]) : 0;
}

void BM_GrowthBarLength(benchmark::State& state) {
    std::string error;
    const std::vector<std::string> names = {"chiave", "Q1",   "Q2",   "Q3",
                                            "Q4",     "med1", "med2", "soldatino"};
    const int lengths[] = {0, 8, 48, 96, 192};
    std::vector<double> us;
    for (auto _ : state) {
        std::vector<std::unique_ptr<bench::BenchGame>> games;
        for (int length : lengths) {
            std::vector<std::string> held;
            for (int k = 0; k < length; ++k) held.push_back(names[size_t(k) % names.size()]);
            if (auto game = hallWith(0, held, error)) games.push_back(std::move(game));
        }
        if (!error.empty()) break;
        us = medianFramesUs(games, error);
    }
    if (!error.empty()) return state.SkipWithError(error.c_str());
    for (size_t i = 0; i < std::size(lengths); ++i)
        state.counters["held" + std::to_string(lengths[i]) + "_us"] = us[i];
    state.counters["held192_over_held8"] = us[1] > 0 ? us[4] / us[1] : 0;
    state.counters["held192_over_held8_target"] = kBarRatioTarget;
}

BENCHMARK(BM_GrowthDrawnActors)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GrowthBarLength)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
