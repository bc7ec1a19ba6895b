#include "core/inv_arrows.h"

#include "engine/scene.h"

namespace core {

void ActorEvents_62::init() {
    onMouse([this](int state) {
        if (state == 3) scene().sendEvent("invB", "SX");
    });
}

void ActorEvents_64::init() {
    onMouse([this](int state) {
        if (state == 3) scene().sendEvent("invB", "DX");
    });
}

}  // namespace core
