#pragma once
// One actor of an actor type in the running scene: position (unscaled top-left), the current
// animation of its sprite, opacity, scale and angle about the centre, layer, group, motion,
// filters, and the scripts it carries (its type's sheet first, then behaviours).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resource_data.h"
#include "engine/resource_map.h"
#include "engine/script.h"
#include "engine/value.h"

class b2Body;

namespace eng {

class Scene;

struct Tween {
    bool active = false;
    double from0 = 0, from1 = 0, to0 = 0, to1 = 0;
    std::int64_t startMicros = 0;
    double durationSec = 0;
};

// Aligned to a cache line, so its first fields (what every frame reads) share one.
class alignas(64) Actor : public std::enable_shared_from_this<Actor> {
  public:
    Actor(Scene& scene, const ActorType& type, std::uint64_t generation, std::uint64_t order);
    ~Actor();

    ActorRef ref() { return ActorRef{weak_from_this(), generation_}; }
    bool live() const { return live_; }
    Scene& scene() const { return *scene_; }

    const ActorType& type() const { return *type_; }
    int typeId() const { return type_->id; }
    const std::string& typeName() const { return type_->name; }
    std::uint64_t creationOrder() const { return order_; }

    // Position of the unscaled top-left corner.
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    void setXY(double x, double y);
    void moveBy(double dx, double dy) { setXY(x_ + dx, y_ + dy); }
    // Size of the current animation's frame, unscaled.
    double width() const;
    double height() const;
    double centerX() const { return x_ + width() / 2; }
    double centerY() const { return y_ + height() / 2; }

    // Animation by name; a name the sprite lacks keeps the current look.
    const std::string& animation() const { return animName_; }
    void setAnimation(const std::string& name);
    const Animation* currentAnimation() const { return anim_; }
    // The current animation's picture (all its frames side by side); null when it has none.
    plat::ImagePtr picture() const;
    int currentFrame() const;  // frame index within the animation now

    double opacity() const { return opacity_; }
    void setOpacity(double o);                   // at once
    void fadeTo(double target, double seconds);  // linear tween
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double sx, double sy);                // at once
    void growTo(double sx, double sy, double seconds);  // linear tween of both axes
    void slideTo(double x, double y, double seconds);   // linear tween of position
    double angle() const { return angleDeg_; }          // degrees, clockwise
    void setAngle(double degrees);
    void turnBy(double degrees) { setAngle(angleDeg_ + degrees); }

    int layer() const { return layer_; }
    int group() const { return group_; }
    void setGroup(int g) { group_ = g; }
    bool keepActiveOffScreen = false;  // nothing is culled; kept for the scripts' sake
    // Set by a script whose drawing listeners draw only inside the actor's own unscaled box:
    // while that box and the picture lie wholly off the stage, the actor is not drawn at all.
    bool drawsWithinItsBox = false;

    // Filters.
    void setTint(plat::Color color, double strength);
    void setBrightness(double percent);
    void clearFilters();
    plat::Color tint() const { return tint_; }
    double brightness() const { return brightness_; }

    // Hit test in stage coordinates (the collision box, scaled and rotated about the centre).
    bool hits(double px, double py) const;
    bool hasPicture() const { return anim_ != nullptr; }
    // Stage point at the centre of the hit area (where a test or script run presses it).
    std::pair<double, double> hitCenter() const;
    // Name of the layer the actor is in.
    std::string layerName() const;
    // Its place in its layer's drawing order: later on top.
    std::uint64_t drawOrder() const { return drawOrder_; }

    // Motion (10 px = 1 m): velocity in m/s, spin in degrees per second.
    double velocityX() const;
    double velocityY() const;
    void setVelocity(double vx, double vy);
    void setVelocityPolar(double directionDeg, double speed);
    double spin() const;
    void setSpin(double degPerSec);
    void applyImpulse(double directionDeg, double force);
    void setGravityEnabled(bool on);
    void setFixedRotation(bool on);
    bool isDynamic() const;

    // Scripts.
    const std::vector<std::unique_ptr<Script>>& scripts() const { return scripts_; }
    Script* script(const std::string& name) const;  // sheet or behaviour by name
    Value getAttribute(const std::string& script, const std::string& attr) const;
    void setAttribute(const std::string& script, const std::string& attr, Value v);
    void sendEvent(const std::string& script, const std::string& event);
    void sendEventToAll(const std::string& event);
    void enableScript(const std::string& name, bool on);

  private:
    friend class Scene;
    friend class Physics;
    // Moves the fade, growth and slide under way on to `nowMicros`.
    void advanceTweens(std::int64_t nowMicros) {
        if (tweening_) advanceActiveTweens(nowMicros);
    }
    void advanceActiveTweens(std::int64_t nowMicros);

    // What every frame reads of every actor, drawn or not, comes first and together: a scene
    // of hundreds of actors (a long inventory bar) then costs a cache line or two apiece.
    bool live_ = true;
    bool tweening_ = false;  // a fade, growth or slide may be under way
    bool moving_ = false;    // some kinematic speed is not zero
    double x_ = 0, y_ = 0;
    const Animation* anim_ = nullptr;
    double opacity_ = 1, scaleX_ = 1, scaleY_ = 1, angleDeg_ = 0;
    // Kinematic motion when there is no dynamic body.
    double vx_ = 0, vy_ = 0, spin_ = 0;
    std::uint64_t drawOrder_ = 0;  // within its layer; moving to a layer puts it on top
    int layer_ = 0;
    int group_ = -1;
    Scene* scene_;
    const ActorType* type_;
    std::uint64_t generation_;
    std::uint64_t order_;
    std::string animName_;
    // The resource entry of anim_'s picture, found once per animation rather than every frame.
    mutable const Animation* pictureOf_ = nullptr;
    mutable const ResourceMap::Entry* picture_ = nullptr;
    std::int64_t animStartMicros_ = 0;
    plat::Color tint_{0, 0, 0, 0};
    double brightness_ = 0;
    Tween fade_, grow_, slide_;
    b2Body* body_ = nullptr;
    std::vector<std::unique_ptr<Script>> scripts_;
};

}  // namespace eng
