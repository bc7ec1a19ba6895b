/*
 * Carries out what one actor does: its place, look, timed changes, hit test, motion and scripts.
 * The instant setters end a tween of the same value, while fadeTo, growTo and slideTo only record
 * start, goal and time, which advanceActiveTweens later turns into values. Place and angle reach
 * the physics body through syncToBody, scale and a changed animation size through rebuildShape.
 */
#include "engine/actor.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/scene.h"

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

Actor::Actor(Scene& scene, const ActorType& type, std::uint64_t generation, std::uint64_t order)
    : scene_(&scene), type_(&type), generation_(generation), order_(order) {
    // The type is kept by pointer and anim_ points into its sprite, so the type has to outlive the
    // actor. With no animation anim_ stays null, which reads elsewhere as zero size and no
    // picture.
    group_ = type.group;
    if (type.sprite && !type.sprite->animations.empty()) {
        anim_ = &type.sprite->animations.front();
        animName_ = anim_->name;
    }
}

Actor::~Actor() = default;

void Actor::setX(double x) {
    setXY(x, y_);
}
void Actor::setY(double y) {
    setXY(x_, y);
}

// Ends any slide, or its next step would overwrite the new place. setX and setY come through here
// too, so setting one axis also stops a slide along the other.
void Actor::setXY(double x, double y) {
    if (!live_) return;
    x_ = x;
    y_ = y;
    slide_.active = false;
    scene_->physics().syncToBody(*this);
}

double Actor::width() const {
    return anim_ ? anim_->width : 0;
}
double Actor::height() const {
    return anim_ ? anim_->height : 0;
}

void Actor::setAnimation(const std::string& name) {
    // Asking for the animation already shown does nothing, so a script may ask on each frame
    // without restarting it from frame 0.
    if (!live_ || !type_->sprite || name == animName_) return;
    const Animation* a = type_->sprite->find(name);
    if (!a) return;  // unknown names keep the current look
    bool sizeChanged = !anim_ || anim_->width != a->width || anim_->height != a->height ||
                       anim_->shape.has_value() != a->shape.has_value() ||
                       anim_->roundShape != a->roundShape;
    anim_ = a;
    animName_ = name;
    animStartMicros_ = scene_->engine().nowMicros();
    if (sizeChanged) scene_->physics().rebuildShape(*this);
}

plat::ImagePtr Actor::picture() const {
    if (!anim_) return nullptr;
    if (pictureOf_ != anim_ || !picture_) {
        picture_ = scene_->engine().resourceMap().entry(anim_->key);
        pictureOf_ = anim_;
    }
    return scene_->engine().resourceMap().image(picture_);
}

int Actor::currentFrame() const {
    if (!anim_ || anim_->frames <= 1) return 0;
    // Whole steps of durationMs, wrapped round: with 4 frames of 100 ms, 950 ms gives 9 % 4, so
    // frame 1.
    std::int64_t elapsedMs = (scene_->engine().nowMicros() - animStartMicros_) / 1000;
    return int((elapsedMs / anim_->durationMs) % anim_->frames);
}

void Actor::setOpacity(double o) {
    if (!live_) return;
    fade_.active = false;
    opacity_ = o;
}

void Actor::fadeTo(double target, double seconds) {
    if (!live_) return;
    // Besides acting at once, this keeps a zero duration out of the tween, where progress would
    // divide by it.
    if (seconds <= 0) return setOpacity(target);
    fade_ = {true, opacity_, 0, target, 0, scene_->engine().nowMicros(), seconds};
    tweening_ = true;
}

void Actor::setScale(double sx, double sy) {
    if (!live_) return;
    grow_.active = false;
    scaleX_ = sx;
    scaleY_ = sy;
    scene_->physics().rebuildShape(*this);
}

void Actor::growTo(double sx, double sy, double seconds) {
    if (!live_) return;
    if (seconds <= 0) return setScale(sx, sy);
    grow_ = {true, scaleX_, scaleY_, sx, sy, scene_->engine().nowMicros(), seconds};
    tweening_ = true;
}

void Actor::slideTo(double x, double y, double seconds) {
    if (!live_) return;
    if (seconds <= 0) return setXY(x, y);
    slide_ = {true, x_, y_, x, y, scene_->engine().nowMicros(), seconds};
    tweening_ = true;
}

void Actor::setAngle(double degrees) {
    if (!live_) return;
    angleDeg_ = degrees;
    scene_->physics().syncToBody(*this);
}

void Actor::advanceActiveTweens(std::int64_t now) {
    auto progress = [&](const Tween& t) {
        // Half a second into a 2 s tween, 500000 / 2000000 gives 0.25, so a fade from 1 to 0
        // stands at 0.75. A late frame is held at 1.
        double f = double(now - t.startMicros) / (t.durationSec * 1e6);
        return std::clamp(f, 0.0, 1.0);
    };
    if (fade_.active) {
        double f = progress(fade_);
        opacity_ = f >= 1 ? fade_.to0 : fade_.from0 + (fade_.to0 - fade_.from0) * f;
        if (f >= 1) fade_.active = false;
    }
    if (grow_.active) {
        double f = progress(grow_);
        scaleX_ = f >= 1 ? grow_.to0 : grow_.from0 + (grow_.to0 - grow_.from0) * f;
        scaleY_ = f >= 1 ? grow_.to1 : grow_.from1 + (grow_.to1 - grow_.from1) * f;
        if (f >= 1) grow_.active = false;
        scene_->physics().rebuildShape(*this);
    }
    if (slide_.active) {
        double f = progress(slide_);
        // Written directly, since setXY would end the slide at its first step.
        x_ = f >= 1 ? slide_.to0 : slide_.from0 + (slide_.to0 - slide_.from0) * f;
        y_ = f >= 1 ? slide_.to1 : slide_.from1 + (slide_.to1 - slide_.from1) * f;
        if (f >= 1) slide_.active = false;
        scene_->physics().syncToBody(*this);
    }
    // Clears the flag that advanceTweens tests once no tween is left, including those ended by an
    // instant setter.
    tweening_ = fade_.active || grow_.active || slide_.active;
}

void Actor::setTint(plat::Color color, double strength) {
    // Strength replaces the colour's own alpha: 0.5 becomes 127.5 + 0.5, so 128.
    color.a = std::uint8_t(std::clamp(strength, 0.0, 1.0) * 255 + 0.5);
    tint_ = color;
}

void Actor::setBrightness(double percent) {
    brightness_ = percent / 100.0;
}

void Actor::clearFilters() {
    tint_ = plat::Color{0, 0, 0, 0};
    brightness_ = 0;
}

// Brings the point into the picture's own frame by undoing the turn, then the scale, then shifting
// from centre to corner. At 90 degrees a point 10 below the centre is tested as 10 to its right.
bool Actor::hits(double px, double py) const {
    if (!live_ || !anim_) return false;
    Box box = anim_->shape.value_or(Box{0, 0, double(anim_->width), double(anim_->height)});
    // Into the actor's unscaled, unrotated frame about its centre.
    double cx = centerX(), cy = centerY();
    double dx = px - cx, dy = py - cy;
    double a = -angleDeg_ * kPi / 180.0;
    double rx = dx * std::cos(a) - dy * std::sin(a);
    double ry = dx * std::sin(a) + dy * std::cos(a);
    // An actor scaled to nothing has no area, and the divisions below need a non-zero scale.
    if (scaleX_ == 0 || scaleY_ == 0) return false;
    rx /= scaleX_;
    ry /= scaleY_;
    double lx = rx + width() / 2, ly = ry + height() / 2;
    if (anim_->roundShape) {
        // Strictly inside, as the box's far edges are outside.
        const double r = box.w / 2, ox = lx - (box.x + r), oy = ly - (box.y + r);
        return ox * ox + oy * oy < r * r;
    }
    return lx >= box.x && lx < box.x + box.w && ly >= box.y && ly < box.y + box.h;
}

// Goes the other way from hits: the offset of the box's centre from the picture's centre is
// scaled, then turned by the positive angle. Without an animation it is just the position.
std::pair<double, double> Actor::hitCenter() const {
    if (!anim_) return {x_, y_};
    Box box = anim_->shape.value_or(Box{0, 0, double(anim_->width), double(anim_->height)});
    double lx = (box.x + box.w / 2 - width() / 2) * scaleX_;
    double ly = (box.y + box.h / 2 - height() / 2) * scaleY_;
    double a = angleDeg_ * kPi / 180.0;
    return {centerX() + lx * std::cos(a) - ly * std::sin(a),
            centerY() + lx * std::sin(a) + ly * std::cos(a)};
}

std::string Actor::layerName() const {
    for (const auto& l : scene_->data().layers)
        if (!l.isBackground && l.id == layer_) return l.name;
    return std::to_string(layer_);
}

bool Actor::isDynamic() const {
    return body_ && body_->GetType() == b2_dynamicBody;
}

// Forces and collisions change a dynamic body's velocity without touching vx_, so the body is
// asked directly.
double Actor::velocityX() const {
    return isDynamic() ? body_->GetLinearVelocity().x : vx_;
}
double Actor::velocityY() const {
    return isDynamic() ? body_->GetLinearVelocity().y : vy_;
}

void Actor::setVelocity(double vx, double vy) {
    if (!live_) return;
    vx_ = vx;
    vy_ = vy;
    // spin_ counts too, so an actor that stops travelling but still turns stays marked as moving.
    moving_ = vx_ != 0 || vy_ != 0 || spin_ != 0;
    if (body_) {
        body_->SetLinearVelocity(b2Vec2(float(vx), float(vy)));
        body_->SetAwake(true);
    }
}

void Actor::setVelocityPolar(double dir, double speed) {
    double r = dir * kPi / 180.0;
    setVelocity(speed * std::cos(r), speed * std::sin(r));
}

double Actor::spin() const {
    return isDynamic() ? body_->GetAngularVelocity() * 180.0 / kPi : spin_;
}

void Actor::setSpin(double degPerSec) {
    if (!live_) return;
    spin_ = degPerSec;
    moving_ = vx_ != 0 || vy_ != 0 || spin_ != 0;
    if (body_) body_->SetAngularVelocity(float(degPerSec * kPi / 180.0));
}

void Actor::applyImpulse(double dir, double force) {
    if (!live_ || !isDynamic()) return;
    double r = dir * kPi / 180.0;
    body_->ApplyLinearImpulseToCenter(
        b2Vec2(float(force * std::cos(r)), float(force * std::sin(r))), true);
}

void Actor::setGravityEnabled(bool on) {
    if (body_) {
        body_->SetGravityScale(on ? 1.0f : 0.0f);
        // Box2D skips sleeping bodies, so a resting actor would not feel the change until
        // something else woke it.
        body_->SetAwake(true);
    }
}

void Actor::setFixedRotation(bool on) {
    if (body_) {
        body_->SetFixedRotation(on);
        body_->SetAwake(true);
    }
}

Script* Actor::script(const std::string& name) const {
    for (const auto& s : scripts_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Value Actor::getAttribute(const std::string& script, const std::string& attr) const {
    if (!live_) return {};
    Script* s = this->script(script);
    return s ? s->getAttribute(attr) : Value();
}

void Actor::setAttribute(const std::string& script, const std::string& attr, Value v) {
    if (!live_) return;
    if (Script* s = this->script(script)) s->setAttribute(attr, std::move(v));
}

void Actor::sendEvent(const std::string& script, const std::string& event) {
    if (!live_) return;
    if (Script* s = this->script(script)) s->runEvent(event);
}

void Actor::sendEventToAll(const std::string& event) {
    if (!live_) return;
    auto self = shared_from_this();  // the handler may recycle this actor
    // Size and live_ are read afresh each turn, so a handler that ends the actor stops the round,
    // and indexing stays valid if the list grows.
    for (size_t i = 0; i < scripts_.size() && live_; ++i) scripts_[i]->runEvent(event);
}

void Actor::enableScript(const std::string& name, bool on) {
    if (Script* s = script(name)) s->setEnabled(on);
}

}  // namespace eng
