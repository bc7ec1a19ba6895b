#include "frontend/menu_back.h"
#include "frontend/options_b.h"
#include "frontend/options_link_items.h"
#include "frontend/registration.h"

namespace frontend {

void registerScreens(eng::ScriptRegistry& r) {
    // In-room options drop-down. Its sound switch (450 musicONoff) is the credits scene's.
    r.behaviour<OptionsB>("optionsB");
    r.actorSheet<ActorEvents_448>(448);  // WalkT
    r.actorSheet<ActorEvents_452>(452);  // menuBack
    r.actorSheet<ActorEvents_446>(446);  // inGameQV
}

}  // namespace frontend
