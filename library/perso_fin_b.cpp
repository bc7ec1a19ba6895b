/*
 * Sets the figure's look at once and settles its place or removal 20 ms later.
 */
#include "library/perso_fin_b.h"

#include "engine/engine.h"

namespace library {

namespace {
constexpr double kMoveDelayMs = 20;
constexpr double kStepAside = 116;
}  // namespace

void PersoFinB::init() {
    eng::Actor* figure = actor();
    if (!figure) return;
    figure->setOpacity(0);
    figure->setAnimation(tipo.text());
    after(kMoveDelayMs, [this] {
        // The actor is fetched again, as it may be gone after the delay.
        eng::Actor* f = actor();
        // An `ends` never set is not 0.
        if (!f || !eng::looseEq(game("ends"), eng::Value(0))) return;
        // Kinds other than these two stay where they are.
        if (tipo.text() == "colonell")
            f->moveBy(kStepAside, 0);
        else if (tipo.text() == "strunkel")
            scene().recycle(self());
    });
}

}  // namespace library
