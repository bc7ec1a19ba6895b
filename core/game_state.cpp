/*
 * Gives scripts one way to read and write the game's shared state. Reads of objMap go through
 * objMapEntry, on which keyIs, keyNumber and keyText build, and none of them creates a missing
 * map; writes go through objMapOf, which does. The scene switches read their fade length from the
 * attributes at each call.
 */
#include "core/game_state.h"

#include "engine/engine.h"

namespace core {

eng::MapPtr objMapOf(eng::Engine& engine) {
    // A reference to the attribute itself, so a new map assigned here is stored in the game and
    // found by later calls.
    eng::Value& slot = engine.game("objMap");
    if (!slot.isMap()) slot = eng::Value::newMap();
    return slot.map();
}

eng::Value objMapEntry(eng::Engine& engine, const std::string& key) {
    eng::MapPtr map = engine.attributes().get("objMap").map();
    // A null pointer stands for an attribute that holds no map.
    return map ? map->get(key) : eng::Value();
}

void setObjMapEntry(eng::Engine& engine, const std::string& key, eng::Value v) {
    objMapOf(engine)->set(key, std::move(v));
}

bool keyIs(eng::Engine& engine, const std::string& key, const eng::Value& state) {
    return eng::looseEq(objMapEntry(engine, key), state);
}

bool objMapIsZero(eng::Engine& engine, const std::string& key) {
    return keyIs(engine, key, eng::Value("0"));
}

double keyNumber(eng::Engine& engine, const std::string& key) {
    return objMapEntry(engine, key).leadingNumber();  // unset reads 0
}

std::string keyText(eng::Engine& engine, const std::string& key) {
    return objMapEntry(engine, key).text();
}

bool handsFree(eng::Engine& engine) {
    return eng::looseEq(engine.attributes().get("SELEZ"), eng::Value("z"));
}

double transitionFade(eng::Engine& engine) {
    return engine.attributes().get("transiction").number();
}

void switchWithFades(eng::Engine& engine, int sceneId) {
    const double fade = transitionFade(engine);
    engine.switcher().switchScene(sceneId, fade, fade);
}

void switchWithFades(eng::Engine& engine, const std::string& sceneName) {
    const double fade = transitionFade(engine);
    engine.switcher().switchScene(sceneName, fade, fade);
}

}  // namespace core
