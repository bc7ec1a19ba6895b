/*
 * Forwards each press to `invB` and keeps no scroll state; `invB` ignores the step at either end
 * or with eight items or fewer.
 */
#include "core/inv_arrows.h"

#include "engine/scene.h"

namespace core {

void ActorEvents_62::init() {
    onPress([this] { scene().sendEvent("invB", "SX"); });
}

void ActorEvents_64::init() {
    onPress([this] { scene().sendEvent("invB", "DX"); });
}

}  // namespace core
