/*
 * Thin wrappers over the objMap calls and the engine's attributes. They keep no state of their
 * own, so each call works with the key, selection or fade time as it stands at that moment.
 */
#include "puzzles/puzzle_progress.h"

#include "core/give_item.h"

namespace puzzles {

bool keyIs(eng::Engine& engine, const std::string& key, const eng::Value& value) {
    return eng::looseEq(core::objMapEntry(engine, key), value);
}

void setKey(eng::Engine& engine, const std::string& key, eng::Value value) {
    core::setObjMapEntry(engine, key, std::move(value));
}

bool nothingSelected(eng::Engine& engine) {
    return eng::looseEq(engine.attributes().get("SELEZ"), eng::Value("z"));
}

void switchWithFades(eng::Engine& engine, int sceneId) {
    const double fade = engine.attributes().get("transiction").number();
    engine.switchScene(sceneId, fade, fade);
}

}  // namespace puzzles
