/*
 * Turns queued platform input into pointer state for polling and into calls on the running scene's
 * listeners. beginFrame() has to come before deliver() in each frame, or the last frame's presses
 * would still be reported. The polled state is updated before the handlers of the same event run,
 * so a handler reads the position of the event it is handling.
 */
#include "engine/stage_input.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/scene_switch.h"
#include "engine/tracer.h"

namespace eng {

void StageInput::beginFrame() {
    // The held flag and the open press are left alone, so a press in one frame and its release in
    // a later one still make a stage click.
    pressedThisFrame_ = releasedThisFrame_ = false;
    pressedActors_.clear();
}

bool StageInput::pressedOnThisFrame(const Actor& a) const {
    // References are resolved at the time of the question; one whose actor has died yields null
    // and matches nothing.
    if (!pressedThisFrame_) return false;
    return std::any_of(pressedActors_.begin(), pressedActors_.end(),
                       [&](const ActorRef& r) { return r.get() == &a; });
}

void StageInput::onStageClick(std::function<void(double, double)> fn) {
    stageClicks_.push_back(std::move(fn));
}

void StageInput::deliver() {
    // The running scene is asked for afresh at every step: a handler may replace it.
    for (const plat::InputEvent& e : platform_.pollInput()) {
        switch (e.kind) {
            case plat::InputKind::PointerDown:
                pointerX_ = e.x;
                pointerY_ = e.y;
                // A press and release within one frame end with both frame flags set and the held
                // flag false.
                pointerHeld_ = pressedThisFrame_ = pressOpen_ = true;
                // Where the actors were at delivery, before a handler moves one.
                if (Scene* scene = switcher_.scene()) {
                    // Overlapping actors are all recorded, not just the topmost, and several
                    // presses in a frame add up.
                    for (const ActorRef& r : scene->actors())
                        if (r->hits(e.x, e.y)) pressedActors_.push_back(r);
                    scene->listeners().deliverPointer(PointerPhase::Down, e.x, e.y);
                }
                break;
            case plat::InputKind::PointerUp: {
                pointerX_ = e.x;
                pointerY_ = e.y;
                pointerHeld_ = false;
                releasedThisFrame_ = true;
                if (Scene* scene = switcher_.scene())
                    scene->listeners().deliverPointer(PointerPhase::Up, e.x, e.y);
                if (pressOpen_) {
                    // Closed before the listeners run; a second release without a new press makes
                    // no click.
                    pressOpen_ = false;
                    // Iterating over a copy lets a listener register another one, which first
                    // hears the next click.
                    auto clicks = stageClicks_;
                    for (auto& fn : clicks)
                        tracer_.guarded(nullptr, "stage click", [&] { fn(e.x, e.y); });
                }
                break;
            }
            case plat::InputKind::PointerMove:
                pointerX_ = e.x;
                pointerY_ = e.y;
                if (Scene* scene = switcher_.scene())
                    scene->listeners().deliverPointer(PointerPhase::Move, e.x, e.y);
                break;
            case plat::InputKind::KeyDown:
            case plat::InputKind::KeyUp:
                // While the keyboard is disabled, key events are still taken from the queue and
                // dropped, not held back for later.
                if (keyboardEnabled)
                    if (Scene* scene = switcher_.scene())
                        scene->listeners().deliverKey(e.key, e.kind == plat::InputKind::KeyDown);
                break;
            case plat::InputKind::Quit:
                quit_ = true;
                break;
            default:
                break;
        }
    }
}

}  // namespace eng
