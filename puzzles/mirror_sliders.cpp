#include "puzzles/mirror_sliders.h"

#include <cmath>

#include "core/game_state.h"
#include "core/rooms.h"
#include "engine/engine.h"
#include "puzzles/answers.h"

namespace puzzles {

namespace {
constexpr int kSlider = 982, kBurst = 342;
constexpr double kPictureX = 271, kPictureY = 25;
constexpr double kBackMs = 1000;

// The rounded y at which each picture's slider is in place: three at the top, "nero" at the
// bottom, where it starts.
bool inPlace(const std::string& type, double roundedY) {
    for (const answers::MirrorPicture& p : answers::kMirror)
        if (type == p.name) return roundedY == p.inPlaceY;
    return false;
}

// The layer id the scene data give; a value that is no whole number names no layer.
int layerOf(const eng::Value& id) {
    const double n = id.number();
    return std::isfinite(n) && std::fabs(n) < 1e6 ? int(n) : -1;
}
}  // namespace

void TastoSpecchioB::init() {
    eng::Actor* a = actor();
    if (!a) return;
    follow = false;
    STX = a->y();
    // Only a plain file name under assets/data/ is opened; anything else is a 1x1 blank.
    IMAGE = eng::ObjectPtr(scene().drawing().attachPicture(
        engine().loadPicture(type.text() + ".png"), layerOf(id), kPictureX, kPictureY));
    a->setY(STX.number() + (Distance.number() - 1));

    onPress([this] {
        eng::Actor* me = actor();
        if (!me || !core::handsFree(engine())) return;
        D = me->y() - engine().input().pointerY();
        follow = true;
    });
    onReleaseAnywhere([this] {
        if (follow.boolean()) follow = false;
    });
    onFrame([this] { frame(); });
}

void TastoSpecchioB::frame() {
    eng::Actor* a = actor();
    if (!a || !ABI.boolean()) return;
    if (engine().input().pointerHeld() && follow.boolean())
        a->setY(engine().input().pointerY() + D.number());

    // Pushed past a bound, the slider rests one pixel inside it.
    const double centre = STX.number();
    if (a->y() < centre - 50) a->setY(centre - 49);
    if (a->y() > centre + 50) a->setY(centre + 49);
    scene().drawing().setPictureOpacity(IMAGE.object(), (centre + 50 - a->y()) / 100);

    int found = 0;
    for (const eng::ActorRef& ref : scene().actorsOfType(kSlider)) {
        eng::Actor* s = ref.get();
        if (s &&
            inPlace(s->getAttribute("tastoSpecchioB", "type").text(), eng::roundHalfUp(s->y())))
            ++found;
    }
    counter = found;
    if (found == 4) {
        ABI = false;
        runEvent("fin");
    }
}

// Runs once for every slider still moving when the last one comes into place: each burst
// plays and fades with the others, and the engine keeps only the first switch request.
void TastoSpecchioB::fin() {
    core::setObjMapEntry(engine(), "specchio", eng::Value(1));
    scene().createActor(kBurst, 0, 0, eng::Place::Front);
    after(kBackMs, [this] { core::switchWithFades(engine(), core::room::kCellar); });
}

}  // namespace puzzles
