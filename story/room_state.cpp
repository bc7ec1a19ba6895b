/*
 * Gives room scripts one way into the shared objMap and the game attributes. No call keeps a copy,
 * so what setState writes is what the next stateIs, stateNumber or stateLook reads.
 */
#include "story/room_state.h"

#include "core/give_item.h"

namespace story {

bool stateIs(eng::Engine& engine, const std::string& key, int state) {
    return eng::looseEq(core::objMapEntry(engine, key), eng::Value(state));
}

double stateNumber(eng::Engine& engine, const std::string& key) {
    return core::objMapEntry(engine, key).leadingNumber();  // unset reads 0
}

std::string stateLook(eng::Engine& engine, const std::string& key) {
    return core::objMapEntry(engine, key).text();
}

void setState(eng::Engine& engine, const std::string& key, eng::Value value) {
    core::setObjMapEntry(engine, key, std::move(value));
}

bool nothingSelected(eng::Engine& engine) {
    // An empty selection is the text "z", so code that clears it must write "z".
    return eng::looseEq(engine.attributes().get("SELEZ"), eng::Value("z"));
}

void switchWithFades(eng::Engine& engine, int sceneId) {
    const double fade = engine.attributes().get("transiction").number();
    engine.switchScene(sceneId, fade, fade);
}

}  // namespace story
