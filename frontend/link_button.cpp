#include "frontend/link_button.h"

#include "engine/engine.h"

namespace frontend {

namespace {
constexpr int kClickSound = 380;
}  // namespace

void LinkButtonClick::init() {
    onMouse([this](int state) {
        if (state == 3) engine().playSound(kClickSound);
    });
}

}  // namespace frontend
