#include "core/hot_spots.h"

#include "core/game_state.h"
#include "core/rooms.h"
#include "engine/engine.h"

namespace core {

namespace {
constexpr int kHotSpot = 0;
}  // namespace

void SceneEvents_90::init() {
    if (!scene().region(kHotSpot)) return;  // the intro copy has none
    onRegion(kHotSpot, [this](eng::MouseState state) {
        // No test of the selection: the piano also answers under a close-up or the text box.
        if (state == eng::MouseState::Pressed && keyIs(engine(), "pianoforte", 2))
            switchWithFades(engine(), room::kPiano);
    });
}

void SceneEvents_93::init() {
    if (!scene().region(kHotSpot)) return;
    onRegion(kHotSpot, [this](eng::MouseState state) {
        if (state == eng::MouseState::Pressed && handsFree(engine()) &&
            keyIs(engine(), "portelloCucina", "2"))
            switchWithFades(engine(), room::kPlates);
    });
}

}  // namespace core
