#include "core/close_up_buttons.h"

#include "core/navigation_group.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace core {

namespace {
constexpr int kFacePicture = 369;
constexpr int kTurnButton = 373;
constexpr int kExitPicture = 375;
constexpr double kTurnMs = 300;
constexpr double kTurnSec = 0.3;

void recycleAll(eng::Scene& scene, int type) {
    for (const eng::ActorRef& a : scene.actorsOfType(type)) scene.recycle(a);
}
}  // namespace

void ActorEvents_371::init() {
    onPress([this] { press(); });
}

void ActorEvents_371::press() {
    if (scene().name() == "uscita") {
        recycleAll(scene(), kExitPicture);
        setNavigationOpacity(scene(), 1);
        game("SELEZ") = "z";
        scene().recycle(self());
        return;
    }
    setNavigationOpacity(scene(), 1);
    recycleAll(scene(), kFacePicture);
    recycleAll(scene(), kTurnButton);
    engine().playSound(sound::kInventory);
    game("pointerDraw") = true;
    scene().sendEvent("invB", "SELEZ");  // clears the selection once more, 100 ms later
    game("SELEZ") = "z";
    scene().recycle(self());
}

void ActorEvents_373::init() {
    onPress([this] {
        if (abi.boolean()) press();
    });
}

void ActorEvents_373::press() {
    abi = false;
    engine().playSound(sound::kKnock);
    for (const eng::ActorRef& ref : scene().actorsOfType(kFacePicture))
        if (eng::Actor* a = ref.get()) a->growTo(0, 1, kTurnSec);
    after(kTurnMs, [this] { changeFaces(); });
}

// Ready again as the pictures start to widen, not when they are wide.
void ActorEvents_373::changeFaces() {
    const double step = front.boolean() ? 1 : -1;
    for (const eng::ActorRef& ref : scene().actorsOfType(kFacePicture)) {
        eng::Actor* a = ref.get();
        if (!a) continue;
        // Read as a number ("3x" is 3). A name that begins with none gives "NaN", a look no
        // picture has: it keeps its face.
        a->setAnimation(eng::numberText(eng::leadingNumber(a->animation()) + step));
        a->growTo(1, 1, kTurnSec);
    }
    front = !front.boolean();
    abi = true;
}

}  // namespace core
