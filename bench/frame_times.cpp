/*
 * Summarises the kept durations by sorting or scanning them on request, and publishes the results
 * as benchmark counters.
 */
#include "bench/frame_times.h"

#include <algorithm>
#include <cmath>

namespace bench {

double FrameTimes::percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, counted from 1: of 10 samples, 0.5 gives the 5th smallest (index 4) and 0.99
    // the slowest (index 9).
    size_t at = size_t(std::ceil(std::clamp(p, 0.0, 1.0) * double(sorted.size())));
    return sorted[std::min(sorted.size() - 1, at == 0 ? 0 : at - 1)];
}

double FrameTimes::max() const {
    return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end());
}

void FrameTimes::report(benchmark::State& state, const std::string& prefix, const char* targetOf,
                        double targetUs) const {
    state.counters[prefix + "median_us"] = median();
    state.counters[prefix + "p99_us"] = percentile(0.99);
    state.counters[prefix + "max_us"] = max();
    // Published only; nothing here compares it with the figures.
    state.counters[prefix + "target_" + targetOf + "_us"] = targetUs;
}

}  // namespace bench
