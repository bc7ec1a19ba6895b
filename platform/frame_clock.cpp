#include "platform/frame_clock.h"

namespace plat {

int FramePacer::due(std::int64_t nowMicros) {
    std::int64_t elapsed = nowMicros - start_;
    if (elapsed < 0) return 0;
    // Frames whose time has been reached: k with frameTimeMicros(k) <= elapsed, counting frame 0.
    std::int64_t reached = (elapsed * kFramesPerSecond + kFramesPerSecond - 1) / 1000000 + 1;
    std::int64_t owed = reached - frames_;
    if (owed <= 0) return 0;
    if (owed > kMaxBurst) {
        frames_ = reached - kMaxBurst;  // drop the debt beyond one burst
        owed = kMaxBurst;
    }
    frames_ += owed;
    return int(owed);
}

std::int64_t FramePacer::waitMicros(std::int64_t nowMicros) const {
    std::int64_t next = start_ + frameTimeMicros(frames_);
    return next > nowMicros ? next - nowMicros : 0;
}

}  // namespace plat
