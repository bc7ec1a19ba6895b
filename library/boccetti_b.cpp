#include "library/boccetti_b.h"

#include <string>

#include "core/game_state.h"
#include "core/give_item.h"
#include "engine/engine.h"

namespace library {

namespace {
// The objMap key that must read 0 before the bottle can be taken; none for any other key.
const char* gateOf(const std::string& bottle) {
    if (bottle == "b1") return "piano2";
    if (bottle == "b2") return "sportelloCamino";
    if (bottle == "b3") return "scudo";
    return nullptr;
}
}  // namespace

void BoccettiB::init() {
    const std::string key = anim.text();
    if (eng::Actor* bottle = actor()) bottle->setAnimation(key);
    if (core::keyIs(engine(), key, 0)) {
        scene().recycle(self());
        return;
    }
    onPress([this] {
        if (core::handsFree(engine())) press();
    });
}

void BoccettiB::press() {
    const std::string key = anim.text();
    const char* gate = gateOf(key);
    if (!gate || !core::keyIs(engine(), gate, 0)) return;  // closed: not even a sound
    core::setObjMapEntry(engine(), key, 0);
    core::giveItem(engine(), key);
    scene().recycle(self());
}

}  // namespace library
