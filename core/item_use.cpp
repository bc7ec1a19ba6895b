/*
 * Selection checks compare `SELEZ` with a key plus suffix, while removal sends the bare key to
 * `invB`, which matches it against the list entries.
 */
#include "core/item_use.h"

namespace core {

// "lista" becomes "listaSEL"; the values "z" and "POPUP" lack the suffix, so they match no item.
std::string selectionOf(const std::string& key) {
    return key + "SEL";
}

bool holds(eng::Engine& engine, const std::string& key) {
    return eng::looseEq(engine.attributes().get("SELEZ"), selectionOf(key));
}

void removeFromInventory(eng::Scene& scene, const std::string& key) {
    // Set before the event, because `InvB::remove` reads `TOremove` to know which entries to drop.
    scene.setAttribute("invB", "TOremove", key);
    scene.sendEvent("invB", "remove");
}

ItemTarget::ItemTarget() {
    attr("TOremove", TOremove, eng::AttrKind::Text);
    event("remove", [this] {
        scene().setAttribute("invB", "TOremove", TOremove);
        scene().sendEvent("invB", "remove");
    });
}

void ItemTarget::useUp(const std::string& key) {
    // Must precede the event, whose handler passes on whatever `TOremove` holds.
    TOremove = key;
    runEvent("remove");
}

}  // namespace core
