#include "core/inv_pics_b.h"

#include "core/close_up_pop.h"
#include "core/item_use.h"
#include "core/navigation_group.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace core {

namespace {

constexpr int kSlotType = 182;

struct Readable {
    const char* key;
    bool (*opens)(const std::string& sceneName);
};

bool always(const std::string&) {
    return true;
}
// In the secret cellar the mandrake goes on the hook instead ("camera" is a sibling's room).
bool outsideCellar(const std::string& scene) {
    return scene != "cantinaSecret" && scene != "camera";
}

// In the order they are compared; notes of the sibling episodes stand beside this episode's.
constexpr Readable kReadables[] = {
    {"fogliopath", always},      {"bigliettoScudo", always}, {"mandrake", outsideCellar},
    {"foglioswitch", always},    {"lista", always},          {"indizioOcchi", always},
    {"fogliettoCucina", always}, {"indizioDEI", always},     {"bigliettoPORTA", always},
    {"seqPiano", always},
};

}  // namespace

bool isReadable(const std::string& key, const std::string& sceneName) {
    for (const Readable& r : kReadables)
        if (key == r.key) return r.opens(sceneName);
    return false;
}

InvPicsB::InvPicsB() {
    attr("SELEZ", SELEZ, eng::AttrKind::Bool);
    attr("obj", obj, eng::AttrKind::Actor);
    event("point", [this] { game("pointerDraw") = false; });
    event("W", [this] {
        scene().setAttribute("invB", "TXT", key());
        scene().sendEvent("invB", "write");
    });
}

void InvPicsB::init() {
    actor()->keepActiveOffScreen = true;  // slots scrolled out keep their state and listeners
    // The selection frame lies inside the slot: a slot scrolled off the stage draws nothing.
    actor()->drawsWithinItsBox = true;
    actor()->setScale(0.8, 0.8);
    onPress([this] { press(); });
    onDraw([this](eng::Graphics& g) { drawFrame(g); });
}

std::string InvPicsB::key() const {
    eng::Actor* a = actor();
    return a ? a->animation() : std::string();
}

void InvPicsB::press() {
    engine().playSound(sound::kInventory);
    const eng::Value selection = game("SELEZ");
    if (eng::looseEq(selection, selectionOf(key())) || eng::looseEq(selection, "POPUP"))
        clear();
    else
        select();
}

void InvPicsB::select() {
    for (const eng::ActorRef& slot : scene().actorsOfType(kSlotType))
        if (eng::Actor* a = slot.get()) a->setAttribute("INVpicsB", "SELEZ", false);
    const std::string k = key();
    game("SELEZ") = selectionOf(k);
    SELEZ = true;
    // The close-up sets "POPUP" as it is created, so later comparisons of this press fail:
    // one press opens one close-up at most.
    for (const Readable& r : kReadables) {
        if (!eng::looseEq(game("SELEZ"), selectionOf(r.key)) || !r.opens(scene().name())) continue;
        for (const eng::ActorRef& c : scene().actorsOfType(kCloseUp)) scene().recycle(c);
        obj = openCloseUp(scene(), r.key);
        runEvent("point");
    }
    runEvent("W");
}

void InvPicsB::clear() {
    SELEZ = false;
    for (const eng::ActorRef& slot : scene().actorsOfType(kSlotType))
        if (eng::Actor* a = slot.get()) a->setAttribute("INVpicsB", "SELEZ", false);
    // Recycled outright: the close-up's own closing steps do not run.
    for (const eng::ActorRef& c : scene().actorsOfType(kCloseUp)) scene().recycle(c);
    setNavigationOpacity(scene(), 1);
    scene().sendEvent("QVedit", "stop");
    game("pointerDraw") = true;
    game("SELEZ") = "z";
}

void InvPicsB::drawFrame(eng::Graphics& g) {
    if (!SELEZ.boolean()) return;
    g.setColor(plat::Color{255, 255, 255, 255});
    g.setStrokeWidth(2);
    g.strokeRoundRect(20, 23, 62, 58, 20, 20);
}

}  // namespace core
