#include "core/give_item.h"

#include "engine/engine.h"

namespace core {

eng::Value objMapEntry(eng::Engine& engine, const std::string& key) {
    eng::MapPtr map = engine.attributes().get("objMap").map();
    return map ? map->get(key) : eng::Value();
}

eng::MapPtr objMapOf(eng::Engine& engine) {
    eng::Value& slot = engine.game("objMap");
    if (!slot.isMap()) slot = eng::Value::newMap();
    return slot.map();
}

void setObjMapEntry(eng::Engine& engine, const std::string& key, eng::Value v) {
    objMapOf(engine)->set(key, std::move(v));
}

bool objMapIsZero(eng::Engine& engine, const std::string& key) {
    return eng::looseEq(objMapEntry(engine, key), eng::Value("0"));
}

void giveItem(eng::Engine& engine, const std::string& key) {
    inventoryListOf(engine)->push_back(eng::Value(key));
    eng::Scene* scene = engine.scene();
    if (!scene) return;
    scene->sendEvent("invB", "refresh");
    scene->setAttribute("invB", "TXT", eng::Value(key));
    scene->sendEvent("invB", "write");
}

}  // namespace core
