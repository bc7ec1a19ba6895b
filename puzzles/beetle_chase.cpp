/*
 * Runs one spot of a chase in which every spot holds its own copy of the current number. A press
 * hides the spot, adds one and, after a delay, sends the new number to all spots; the one whose
 * num matches shows itself.
 */
#include "puzzles/beetle_chase.h"

#include "core/game_state.h"
#include "core/give_item.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace puzzles {

namespace {
constexpr int kSpot = 996;
constexpr double kFadeSec = 0.2;
constexpr double kHopMs = 200;
const char* const kBeetle = "scarared";  // objMap key and item key alike
}  // namespace

void ScaraB::init() {
    eng::Actor* a = actor();
    if (!a) return;
    current = 1;
    a->setOpacity(0);
    // Caught on an earlier visit: gone for good.
    if (core::keyIs(engine(), kBeetle, eng::Value("0"))) {
        scene().recycle(self());
        return;
    }
    if (eng::looseEq(num, current)) {
        visible = true;
        a->setOpacity(1);
    }
    onPress([this] { press(); });
}

void ScaraB::press() {
    eng::Actor* a = actor();
    if (!a || !core::handsFree(engine()) || !visible.boolean()) return;
    engine().playSound(core::sound::kHop);
    // Cleared at once, so a second press during the fade does nothing.
    visible = false;
    current = current.number() + 1;
    a->fadeTo(0, kFadeSec);
    after(kHopMs, [this] {
        for (const eng::ActorRef& ref : scene().actorsOfType(kSpot)) {
            eng::Actor* spot = ref.get();
            if (!spot) continue;
            // The number is set before the event, because update() compares it with num.
            spot->setAttribute("scaraB", "current", current);
            spot->sendEvent("scaraB", "update");
        }
    });
    // The last spot also records the catch, which makes init() remove the spots on later visits.
    if (eng::looseEq(num, eng::Value(4))) {
        core::setObjMapEntry(engine(), kBeetle, eng::Value(0));
        core::giveItem(engine(), kBeetle);
        for (const eng::ActorRef& ref : scene().actorsOfType(kSpot)) scene().recycle(ref);
    }
}

// Visible is set before the fade, so a spot fading in already takes a press.
void ScaraB::update() {
    eng::Actor* a = actor();
    if (!a || !eng::looseEq(num, current)) return;
    visible = true;
    a->fadeTo(1, kFadeSec);
}

}  // namespace puzzles
