/*
 * Registers an empty handler for the "BackB" key.
 */
#include "frontend/language_scene_sheet.h"

namespace frontend {

void SceneEvents_45::init() {
    onKey("BackB", [](bool) {});
}

}  // namespace frontend
