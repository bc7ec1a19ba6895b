/*
 * Starts a pulse at the centre of a given actor and pushes it with the board's one fixed impulse.
 */
#include "library/circuit_parts.h"

#include "engine/scene.h"

namespace library::circuit {

void sendPulse(eng::Scene& scene, const eng::Actor& from, double directionDeg) {
    eng::ActorRef pulse =
        scene.createActor(kPulse, from.centerX(), from.centerY(), eng::Place::Front);
    if (eng::Actor* p = pulse.get()) p->applyImpulse(directionDeg, kPulseImpulse);
}

}  // namespace library::circuit
