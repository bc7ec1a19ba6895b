/*
 * Applies one change to a whole set of actors, looked up in the scene at each call, so actors
 * created since the last call are included.
 */
#include "library/piece_sets.h"

namespace library {

// The caller's own actor is written too when it has this type, which is how a solved puzzle locks
// its pieces together.
void setOnEvery(eng::Scene& scene, int typeId, const std::string& script, const std::string& attr,
                const eng::Value& v) {
    for (const eng::ActorRef& a : scene.actorsOfType(typeId))
        if (a) a->setAttribute(script, attr, v);
}

void sendToEvery(eng::Scene& scene, int typeId, const std::string& script,
                 const std::string& event) {
    for (const eng::ActorRef& a : scene.actorsOfType(typeId))
        if (a) a->sendEvent(script, event);
}

void setGroupOpacity(eng::Scene& scene, int group, double opacity) {
    for (const eng::ActorRef& a : scene.actorsOfGroup(group))
        if (a) a->setOpacity(opacity);
}

}  // namespace library
