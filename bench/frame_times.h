#pragma once
// Frames timed one by one, so a benchmark sees its worst frames and not only their mean: the
// median, the 99th percentile and the slowest, each printed beside the target it must meet.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

class FrameTimes {
  public:
    // Times one call of fn (one frame, usually) and keeps its duration.
    template <class Fn>
    double time(Fn&& fn) {
        auto start = std::chrono::steady_clock::now();
        fn();
        double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        samples_.push_back(us);
        return us;
    }
    void add(double us) { samples_.push_back(us); }
    size_t size() const { return samples_.size(); }
    bool empty() const { return samples_.empty(); }

    // 0..1; 0 without samples.
    double percentile(double p) const;
    double median() const { return percentile(0.5); }
    double max() const;

    // Counters "<prefix>median_us", "<prefix>p99_us", "<prefix>max_us", and the target the
    // figure named by `targetOf` ("median", "p99" or "max") must stay under, as
    // "<prefix>target_<targetOf>_us".
    void report(benchmark::State& state, const std::string& prefix, const char* targetOf,
                double targetUs) const;

  private:
    std::vector<double> samples_;
};

}  // namespace bench
