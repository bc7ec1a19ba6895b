#include "frontend/options_link_items.h"

#include "engine/engine.h"

namespace frontend {

void ClickOnlyItem::init() {
    actor()->keepActiveOffScreen = true;
    onMouse([this](int state) {
        if (state == 3) engine().playSound(380);
    });
}

}  // namespace frontend
