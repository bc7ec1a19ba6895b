/*
 * The code in L picks the animation, is what a press stores in LENGUAGE, and decides the frame.
 * Flags never notify each other: each compares its own L with LENGUAGE when drawn, so the frame
 * moves to the pressed flag by itself.
 */
#include "frontend/language_flag.h"

#include "core/sounds.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace frontend {

namespace {
constexpr double kBrightening = 10;
}  // namespace

void LinguaQB::init() {
    after(20, [this] {
        if (eng::Actor* a = actor()) a->setAnimation(L.text());
    });
    onMouse([this](eng::MouseState state) {
        eng::Actor* a = actor();
        if (state == eng::MouseState::Pressed)
            choose();
        else if (state == eng::MouseState::Entered && a)
            a->setBrightness(kBrightening);
        else if (state == eng::MouseState::Left && a)
            a->clearFilters();
    });
    onDraw([this](eng::Graphics& g) { draw(g); });
}

// Neither the selection nor a confirmation panel is looked at; the scene stays.
void LinguaQB::choose() {
    engine().playSound(core::sound::kClick);
    game("LENGUAGE") = L;
    engine().save();
}

void LinguaQB::draw(eng::Graphics& g) {
    // Loose equality ignores the kind of the two values: a number 2 would match a text "2".
    if (!eng::looseEq(L, game("LENGUAGE"))) return;
    g.setColor(plat::Color{255, 255, 0, 255});
    g.setStrokeWidth(3);
    g.strokeRect(13, 13, 95, 63);
}

}  // namespace frontend
