#pragma once
// The frame's input phase: the events the platform queued, each delivered completely before
// the next (pointer and keys to the running scene, a press followed by its release to the stage
// click listeners, the window's close to the quit request), and the pointer state they leave
// for polling. It reads the platform's queue, reaches the running scene through the switch and
// traces what a stage click listener lets escape.
#include <functional>
#include <string>
#include <vector>

#include "engine/value.h"
#include "platform/platform.h"

namespace eng {

class Actor;
class SceneSwitcher;
class Tracer;

// A control by name and the key codes that work it.
struct Control {
    std::string name;
    std::vector<int> codes;
    bool down = false;
};

class StageInput {
  public:
    StageInput(plat::Platform& platform, const SceneSwitcher& switcher, Tracer& tracer)
        : platform_(platform), switcher_(switcher), tracer_(tracer) {}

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

    // Keys reach the running scene's key listeners.
    bool keyboardEnabled = true;

  private:
    plat::Platform& platform_;
    const SceneSwitcher& switcher_;
    Tracer& tracer_;
    double pointerX_ = 0, pointerY_ = 0;
    bool pointerHeld_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    bool pressOpen_ = false;               // a press whose release has not come yet
    std::vector<ActorRef> pressedActors_;  // under this frame's presses, as they were delivered
    std::vector<std::function<void(double, double)>> stageClicks_;
    bool quit_ = false;
};

}  // namespace eng
