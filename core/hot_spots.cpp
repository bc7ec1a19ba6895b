#include "core/hot_spots.h"

#include "core/give_item.h"
#include "engine/engine.h"

namespace core {

namespace {
constexpr int kHotSpot = 0;
constexpr int kPiano = 103;
constexpr int kPlates = 94;

void switchWithTransiction(eng::Engine& engine, int target) {
    const double fade = engine.attributes().get("transiction").number();
    engine.switchScene(target, fade, fade);
}
}  // namespace

void SceneEvents_90::init() {
    if (!scene().region(kHotSpot)) return;  // the intro copy has none
    onRegion(kHotSpot, [this](int state) {
        // No test of the selection: the piano also answers under a close-up or the text box.
        if (state == 3 && eng::looseEq(objMapEntry(engine(), "pianoforte"), eng::Value(2)))
            switchWithTransiction(engine(), kPiano);
    });
}

void SceneEvents_93::init() {
    if (!scene().region(kHotSpot)) return;
    onRegion(kHotSpot, [this](int state) {
        if (state == 3 && eng::looseEq(game("SELEZ"), eng::Value("z")) &&
            eng::looseEq(objMapEntry(engine(), "portelloCucina"), eng::Value("2")))
            switchWithTransiction(engine(), kPlates);
    });
}

}  // namespace core
