/*
 * Press and scene switch meet only through the event name: init puts "manu" in room, the name the
 * constructor registered its handler under.
 */
#include "frontend/credits_shortcut.h"

#include "core/rooms.h"
#include "engine/engine.h"

namespace frontend {

TestShortcut::TestShortcut() {
    attr("room", room, eng::AttrKind::Text, "");
    event("manu", [this] { engine().switcher().switchScene(core::room::kCredits, 0, 0); });
}

void TestShortcut::init() {
    room = "manu";  // whatever the scene data gave
    onPress([this] {
        if (eng::Actor* a = actor()) a->sendEvent("test", room.text());
    });
}

}  // namespace frontend
