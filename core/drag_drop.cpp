/*
 * Moves its actor with the pointer from the frame it is pressed on until the frame of the release.
 * The grab stores the distance from pointer to actor, and each held frame adds it to the pointer's
 * position again, so the actor stays gripped at the same point and does not jump.
 */
#include "core/drag_drop.h"

#include <algorithm>

#include "core/sounds.h"
#include "engine/engine.h"

namespace core {

namespace {
constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 480;
// The camera never moves in this game: scene and screen coordinates coincide.
constexpr double kCameraX = 0;
constexpr double kCameraY = 0;
}  // namespace

void DragandDrop::init() {
    if (eng::Actor* a = actor()) a->keepActiveOffScreen = true;
    onFrame([this] { frame(); });
}

void DragandDrop::frame() {
    eng::Actor* a = actor();
    if (!a) return;
    eng::Engine& e = engine();
    if (Grabbed.boolean()) {
        if (e.pointerHeld()) {
            double x = e.pointerX() + XOffset.number();
            double y = e.pointerY() + YOffset.number();
            // Keeps the whole actor visible: one 100 wide stops at x 700.
            if (CannotExitScreen.boolean()) {
                // Wider or taller than the screen: it sits at 0.
                x = std::max(std::min(x, kScreenWidth - a->width()), 0.0);
                y = std::max(std::min(y, kScreenHeight - a->height()), 0.0);
            }
            a->setXY(kCameraX + x, kCameraY + y);
            // Cancels motion of the actor's own, which would otherwise work against the position
            // just set.
            a->setVelocity(0, 0);
            a->setSpin(0);
        }
        if (e.pointerReleasedThisFrame()) {
            Grabbed = false;
            if (!soundABI.boolean()) {
                soundABI = true;
                e.playSound(sound::kClick);
            }
        }
    } else if (e.pressedOnThisFrame(*a)) {
        // An actor at x 200 pressed at 230 stores -30; with the pointer at 330 it is placed at
        // 300.
        XOffset = a->x() - (kCameraX + e.pointerX());
        YOffset = a->y() - (kCameraY + e.pointerY());
        OldX = kCameraX + e.pointerX();
        OldY = kCameraY + e.pointerY();
        Grabbed = true;
        // Cleared at the pick-up and set again at the drop, so the two sounds take turns.
        if (soundABI.boolean()) {
            soundABI = false;
            e.playSound(sound::kInventory);
        }
    }
}

}  // namespace core
