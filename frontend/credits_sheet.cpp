#include "frontend/credits_sheet.h"

#include "engine/engine.h"

namespace frontend {

namespace {
constexpr int kCreditsMusic = 408;
}  // namespace

void SceneEvents_46::init() {
    engine().loopSound(kCreditsMusic);
    onKey("BackB", [](bool) {});
}

}  // namespace frontend
