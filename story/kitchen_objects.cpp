#include "story/kitchen_objects.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace story {

namespace {
constexpr double kSettleMs = 500;
// The hatch rises at 80 px a second for half a second, from 89 to about 50, where every later
// visit puts it at once.
constexpr double kHatchRiseSpeed = -8;
constexpr double kHatchRiseMs = 500;
constexpr double kHatchOpenY = 50;
// The manhole rises at 80 px a second for 0.4 s, from 313 to about 282, and shrinks to 80 %.
constexpr double kManholeRiseSpeed = -8;
constexpr double kManholeRiseMs = 400;
constexpr double kManholeOpenY = 282;
constexpr double kManholeOpenScale = 0.8;
}  // namespace

void ActorEvents_927::init() {
    if (core::keyIs(engine(), "portelloCucina", 0)) {
        if (eng::Actor* a = actor()) a->setY(kHatchOpenY);
    } else if (core::keyIs(engine(), "portelloCucina", 1)) {
        after(kSettleMs, [this] {
            core::setObjMapEntry(engine(), "portelloCucina", eng::Value(0));
            if (eng::Actor* a = actor()) a->setVelocity(0, kHatchRiseSpeed);
            engine().playSound(core::sound::kMechanism);
            after(kHatchRiseMs, [this] {
                if (eng::Actor* a = actor()) a->setVelocity(0, 0);
            });
        });
    }
}

void ActorEvents_929::init() {
    if (core::keyIs(engine(), "tombino", 0)) {
        if (eng::Actor* a = actor()) {
            a->setY(kManholeOpenY);
            a->setScale(kManholeOpenScale, kManholeOpenScale);
        }
    }
    onPress([this] {
        if (core::holds(engine(), "piedePorco")) prise();
    });
}

// In any state: the crowbar is used up at once, the key turns 0 only when the lid is up.
void ActorEvents_929::prise() {
    engine().playSound(core::sound::kScrape);
    useUp("piedePorco");
    game("SELEZ") = "z";
    if (eng::Actor* a = actor()) {
        a->setVelocity(0, kManholeRiseSpeed);
        a->growTo(kManholeOpenScale, kManholeOpenScale, kManholeRiseMs / 1000);
    }
    after(kManholeRiseMs, [this] {
        core::setObjMapEntry(engine(), "tombino", eng::Value(0));
        if (eng::Actor* a = actor()) a->setVelocity(0, 0);
    });
}

}  // namespace story
