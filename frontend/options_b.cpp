#include "frontend/options_b.h"

#include "core/navigation_group.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace frontend {

namespace {

struct Item {
    int type;
    double y;
};
// Walkthrough link, sound switch, back to the menu, the maker's site: top to bottom.
constexpr Item kItems[] = {{448, 52}, {450, 99}, {452, 146}, {446, 193}};

}  // namespace

OptionsB::OptionsB() {
    attr("open", open, eng::AttrKind::Bool, false);
}

void OptionsB::init() {
    for (const Item& item : kItems)
        scene().createActor(item.type, kParkedX, item.y, eng::Place::Front);
    // The press looks at nothing else: not the selection, not an open close-up.
    onPress([this] { toggle(); });
    onDraw([this](eng::Graphics& g) { draw(g); });
}

void OptionsB::toggle() {
    engine().playSound(core::sound::kClick);
    const bool opening = !open.boolean();
    game("SELEZ") = opening ? "POPUP" : "z";
    open = opening;
    core::setNavigationOpacity(scene(), opening ? 0 : 1);
    const double x = opening ? actor()->x() : kParkedX;
    for (const eng::ActorRef& ref : scene().actorsOfGroup(kItemGroup))
        if (eng::Actor* a = ref.get()) a->setX(x);
}

// The box, then the items and the button drawn again over it.
void OptionsB::draw(eng::Graphics& g) {
    if (!open.boolean()) return;
    g.setColor(plat::Color{0, 0, 0, 255});
    g.fillRoundRect(-5, -5, 47, 235, 10, 10);
    const eng::Actor& button = *actor();
    for (const eng::ActorRef& ref : scene().actorsOfGroup(kItemGroup))
        if (const eng::Actor* item = ref.get())
            g.drawActorImage(*item, item->x() - button.x(), item->y() - button.y());
    g.drawActorImage(button, 0, 0);
}

}  // namespace frontend
