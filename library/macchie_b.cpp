/*
 * Sets the stain's look, then in the lift removes a stain of type 348 whose position does not fit
 * the current floor.
 */
#include "library/macchie_b.h"

#include "engine/engine.h"

namespace library {

namespace {
constexpr int kLiftStain = 348;
constexpr const char* kLift = "ascensore";
constexpr double kMiddleX = 400;
constexpr double kUpperY = 150;
}  // namespace

void MacchieB::init() {
    eng::Actor* stain = actor();
    if (!stain) return;
    stain->setAnimation(anim.text());
    if (scene().name() != kLift || stain->typeId() != kLiftStain) return;
    const eng::Value& floor = game("PIANO");
    // The position tells the floor: on floor 1 a stain at x 500 goes and one at x 300 stays.
    // Stains exactly on a limit stay, as do all of them on other floor values.
    const bool gone = (eng::looseEq(floor, eng::Value(1)) && stain->x() > kMiddleX) ||
                      (eng::looseEq(floor, eng::Value(2)) && stain->x() < kMiddleX) ||
                      (eng::looseEq(floor, eng::Value(3)) && stain->y() > kUpperY);
    if (gone) scene().recycle(self());
}

}  // namespace library
