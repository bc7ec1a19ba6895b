#pragma once
// The fixed step: frame k falls at floor(k * 1e6 / 65) microseconds, so exactly 65 frames
// fall in every second with no drift.
#include <cstdint>

namespace plat {

constexpr int kFramesPerSecond = 65;

// Time of frame k in microseconds.
constexpr std::int64_t frameTimeMicros(std::int64_t k) {
    return k * 1000000 / kFramesPerSecond;
}

// Paces frames from a real clock: how many frames are due now, at most kMaxBurst per wake;
// further debt is dropped so a stall never turns into a catch-up spiral.
class FramePacer {
  public:
    static constexpr int kMaxBurst = 4;
    explicit FramePacer(std::int64_t startMicros) : start_(startMicros) {}
    // Frames to run for the clock reading `nowMicros`.
    int due(std::int64_t nowMicros);
    // Microseconds until the next frame is due.
    std::int64_t waitMicros(std::int64_t nowMicros) const;
    std::int64_t framesRun() const { return frames_; }

  private:
    std::int64_t start_;
    std::int64_t frames_ = 0;  // frames counted on the paced timeline (dropped ones included)
};

}  // namespace plat
