#pragma once
// The frame's input phase: the events the platform queued, each delivered completely before
// the next (pointer and keys to the running scene, a press followed by its release to the stage
// click listeners, the window's close to the quit request), and the pointer state they leave
// for polling.
#include <functional>
#include <vector>

#include "engine/value.h"

namespace eng {

class Actor;
class Engine;

class StageInput {
  public:
    explicit StageInput(Engine& engine) : engine_(engine) {}

    // A frame's presses and releases start afresh.
    void beginFrame();
    // Delivers the input queued since the last call.
    void deliver();

    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pressedThisFrame() const { return pressedThisFrame_; }
    bool releasedThisFrame() const { return releasedThisFrame_; }
    // The actor was under one of this frame's presses, where it was when the press came.
    bool pressedOnThisFrame(const Actor& a) const;

    // Stage clicks: a press followed by its release, reported at the release.
    void onStageClick(std::function<void(double x, double y)> fn);

    bool quitRequested() const { return quit_; }

  private:
    Engine& engine_;
    double pointerX_ = 0, pointerY_ = 0;
    bool pointerHeld_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    bool pressOpen_ = false;               // a press whose release has not come yet
    std::vector<ActorRef> pressedActors_;  // under this frame's presses, as they were delivered
    std::vector<std::function<void(double, double)>> stageClicks_;
    bool quit_ = false;
};

}  // namespace eng
