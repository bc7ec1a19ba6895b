#pragma once
// Who a listener or task belongs to: the scene, or an actor. It is dropped with its owner, and
// skipped while its script is disabled.
#include "engine/script.h"
#include "engine/value.h"

namespace eng {

struct ScriptOwner {
    bool scene = true;
    ActorRef actor;
    bool alive() const { return scene || actor.live(); }
};

// The owner of what a script registers: its actor while that exists, otherwise the scene.
inline ScriptOwner ownerOf(const Script* s) {
    ScriptOwner o;
    if (s && s->self().ptr.lock()) {
        o.scene = false;
        o.actor = s->self();
    }
    return o;
}

inline bool scriptActive(const Script* s, const ScriptOwner& o) {
    return o.alive() && (!s || s->enabled());
}

}  // namespace eng
