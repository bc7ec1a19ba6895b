#pragma once
// The thin layer between actors and Box2D (10 px = 1 m). Kinematic actors are moved by the
// engine in double precision and only mirrored here; dynamic actors take their position and
// angle from Box2D after each step.
#include <memory>
#include <vector>

class b2World;
class b2Joint;

namespace eng {

class Actor;
class Scene;

constexpr double kPixelsPerMetre = 10.0;

class Physics {
  public:
    Physics(Scene& scene, double gravityX, double gravityY);
    ~Physics();

    void addBody(Actor& a);
    void removeBody(Actor& a);
    void syncToBody(Actor& a);    // after a script moved, turned or rescaled the actor
    void rebuildShape(Actor& a);  // after a scale change
    void step(double dtSec);      // steps and writes dynamic actors back (when any can move)
    // Begin-contacts of the last step as actor pairs, in a stable order.
    std::vector<std::pair<Actor*, Actor*>> takeContacts();

    std::shared_ptr<void> pin(Actor& a, Actor* other, double dx, double dy);
    void release(const std::shared_ptr<void>& joint);

  private:
    class Listener;
    Scene& scene_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<std::pair<Actor*, Actor*>> contacts_;
    // Only a dynamic body moves in a step or starts a contact; without one the step is skipped.
    int dynamicBodies_ = 0;
};

}  // namespace eng
