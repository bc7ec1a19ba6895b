#include "frontend/link_button.h"

#include "core/sounds.h"
#include "engine/engine.h"

namespace frontend {

void LinkButtonClick::init() {
    onMouse([this](int state) {
        if (state == 3) engine().playSound(core::sound::kClick);
    });
}

}  // namespace frontend
