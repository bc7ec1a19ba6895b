// A scripted run's state line with n game attributes, or n keys in objMap: the time must grow
// linearly with n (a save of 65,000 keys once cost seconds a line). Read the per-key figure
// across n.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "bench/bench_game.h"

namespace {

void lines(benchmark::State& state, bool inObjMap) {
    bench::BenchGame g;  // a game of its own: attributes once set stay
    if (!g.ok()) {
        state.SkipWithError(g.error().c_str());
        return;
    }
    g.newGame();
    const long n = state.range(0);
    eng::Value objMap = eng::Value::newMap();
    for (long i = 0; i < n; ++i) {
        const std::string key = "k" + std::to_string(i);
        if (inObjMap)
            objMap.map()->set(key, eng::Value(0));
        else
            g.engine().attributes().set(key, eng::Value(0));
    }
    if (inObjMap) g.engine().attributes().set("objMap", objMap);
    std::ostringstream out;
    app::ScriptRunner runner(g.engine(), g.platform(), out);
    for (auto _ : state) benchmark::DoNotOptimize(runner.stateLine());
    state.SetComplexityN(n);
}

void BM_StateLineAttributes(benchmark::State& state) {
    lines(state, false);
}
void BM_StateLineObjMapKeys(benchmark::State& state) {
    lines(state, true);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Complexity()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_StateLineAttributes)->Apply(sizes);
BENCHMARK(BM_StateLineObjMapKeys)->Apply(sizes);

}  // namespace
