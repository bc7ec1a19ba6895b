/*
 * Moves an actor with the pointer, one frame at a time, in two states told apart by Grabbed. A
 * press on the actor stores its offset from the pointer; while the pointer is held that offset is
 * added to each new position, and the release ends the drag. soundABI flips at both ends, pairing
 * the pick-up sound with the drop sound.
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
        if (e.input().pointerHeld()) {
            double x = e.input().pointerX() + XOffset.number();
            double y = e.input().pointerY() + YOffset.number();
            if (CannotExitScreen.boolean()) {
                // Wider or taller than the screen: it sits at 0.
                x = std::max(std::min(x, kScreenWidth - a->width()), 0.0);
                // An actor 60 high stops at y 420.
                y = std::max(std::min(y, kScreenHeight - a->height()), 0.0);
            }
            a->setXY(kCameraX + x, kCameraY + y);
            // Cleared on each held frame, so no motion from elsewhere builds up during the drag.
            a->setVelocity(0, 0);
            a->setSpin(0);
        }
        if (e.input().releasedThisFrame()) {
            Grabbed = false;
            if (!soundABI.boolean()) {
                soundABI = true;
                e.playSound(sound::kClick);
            }
        }
    } else if (e.input().pressedOnThisFrame(*a)) {
        // An actor at x 200 pressed at 230 stores -30; with the pointer at 300 it then stands at
        // 270, without jumping to the finger.
        XOffset = a->x() - (kCameraX + e.input().pointerX());
        YOffset = a->y() - (kCameraY + e.input().pointerY());
        OldX = kCameraX + e.input().pointerX();
        OldY = kCameraY + e.input().pointerY();
        Grabbed = true;
        if (soundABI.boolean()) {
            soundABI = false;
            e.playSound(sound::kInventory);
        }
    }
}

}  // namespace core
