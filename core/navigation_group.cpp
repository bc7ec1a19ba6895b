/*
 * Applies one opacity across the group, skipping references that yield no actor; 1 restores full
 * opacity.
 */
#include "core/navigation_group.h"

namespace core {

void setNavigationOpacity(eng::Scene& scene, double opacity) {
    for (const eng::ActorRef& ref : scene.actorsOfGroup(kNavigationGroup))
        if (eng::Actor* a = ref.get()) a->setOpacity(opacity);
}

}  // namespace core
