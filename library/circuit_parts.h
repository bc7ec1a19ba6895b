#pragma once
// The circuit board of a sibling episode shares its actor types: the pulse that travels between
// its pieces, the pieces, the splitters and both kinds of lamp; and the one rule of a live pulse.
#include "engine/actor.h"

namespace library::circuit {

constexpr int kPiece = 531, kSplitter = 534, kPulse = 536, kPassiveLamp = 538, kLamp = 540;
constexpr double kPulseImpulse = 80;
constexpr double kCoolDownMs = 2000;

// Pieces and splitters act only on a pulse that shows its live look.
inline bool isLive(const eng::Actor& pulse) {
    return pulse.animation() == "Animation 1";
}

// A new pulse with its top-left at `from`'s centre, in front, pushed towards `directionDeg`.
void sendPulse(eng::Scene& scene, const eng::Actor& from, double directionDeg);

}  // namespace library::circuit
