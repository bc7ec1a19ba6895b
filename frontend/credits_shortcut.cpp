/*
 * Routes a press through an event the actor sends to itself: init sets room to "manu", the event
 * whose handler the constructor registered to switch scenes.
 */
#include "frontend/credits_shortcut.h"

#include "engine/engine.h"

namespace frontend {

namespace {
constexpr int kCreditsScene = 46;
}  // namespace

TestShortcut::TestShortcut() {
    attr("room", room, eng::AttrKind::Text, "");
    event("manu", [this] { engine().switchScene(kCreditsScene, 0, 0); });
}

void TestShortcut::init() {
    room = "manu";  // whatever the scene data gave
    onPress([this] {
        if (eng::Actor* a = actor()) a->sendEvent("test", room.text());
    });
}

}  // namespace frontend
