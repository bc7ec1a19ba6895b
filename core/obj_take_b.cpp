#include "core/obj_take_b.h"

#include "core/close_up_pop.h"
#include "core/game_state.h"
#include "core/give_item.h"
#include "engine/engine.h"

namespace core {

namespace {
// The two notes are read the moment they are taken.
bool opensAtOnce(const std::string& key) {
    return key == "bigliettoPORTA" || key == "fogliettoCucina";
}
}  // namespace

void OBJtakeB::init() {
    // Taken on an earlier visit: gone for good.
    if (objMapIsZero(engine(), actor()->typeName())) {
        scene().recycle(self());
        return;
    }
    onPress([this] { press(); });
}

void OBJtakeB::press() {
    if (!handsFree(engine())) return;
    abi = true;
    if (eng::ListPtr gate = BlocchiLIST.list()) {
        for (const eng::Value& key : *gate) {
            if (!objMapIsZero(engine(), key.text())) {
                abi = false;
                break;
            }
        }
    }
    if (!abi.boolean()) return;

    const std::string key = actor()->typeName();
    setObjMapEntry(engine(), key, eng::Value(0));
    giveItem(engine(), key);
    if (opensAtOnce(key)) openCloseUp(scene(), key);
    scene().recycle(self());
}

}  // namespace core
