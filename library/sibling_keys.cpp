/*
 * Reads and compares the game's shared state, and applies one change or event to all actors of a
 * type or group, so that the pieces of a puzzle can share state without holding references to one
 * another.
 */
#include "library/sibling_keys.h"

#include "core/give_item.h"

namespace library {

bool keyIs(eng::Engine& engine, const std::string& key, const eng::Value& state) {
    return eng::looseEq(core::objMapEntry(engine, key), state);
}

bool handsFree(eng::Engine& engine) {
    return eng::looseEq(engine.attributes().get("SELEZ"), eng::Value("z"));
}

void setOnEvery(eng::Scene& scene, int typeId, const std::string& script, const std::string& attr,
                const eng::Value& v) {
    // An empty reference in the list is skipped.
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

void switchWithFades(eng::Engine& engine, int sceneId) {
    // One duration serves both fades: it is read at the moment of the switch and passed twice.
    const double fade = engine.attributes().get("transiction").number();
    engine.switchScene(sceneId, fade, fade);
}

}  // namespace library
