/*
 * Sets the off-stage flag before running the shared link-button setup.
 */
#include "frontend/options_link_items.h"

#include "engine/actor.h"

namespace frontend {

void ClickOnlyItem::init() {
    actor()->keepActiveOffScreen = true;
    LinkButtonClick::init();
}

}  // namespace frontend
