#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/actor.h"
#include "engine/scene.h"

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Per second: a swing of 50 px dies down to under a pixel in about four seconds.
constexpr float kGroundPinDamping = 1.0f;

Actor* actorOf(b2Fixture* f) {
    return reinterpret_cast<Actor*>(f->GetBody()->GetUserData().pointer);
}

// Joints are handed to scripts as opaque objects; they remember their world so a release after
// the scene ended does nothing.
struct JointHandle {
    b2Joint* joint = nullptr;
    b2World* world = nullptr;
    b2Body* a = nullptr;
    b2Body* b = nullptr;
    bool ground = false;
};
}  // namespace

class Physics::Listener : public b2ContactListener {
  public:
    explicit Listener(Physics& p) : p_(p) {}
    void BeginContact(b2Contact* c) override {
        Actor* a = actorOf(c->GetFixtureA());
        Actor* b = actorOf(c->GetFixtureB());
        if (!a || !b || a == b) return;
        if (!a->isDynamic() && !b->isDynamic()) return;
        if (a->creationOrder() > b->creationOrder()) std::swap(a, b);
        p_.contacts_.emplace_back(a, b);
    }

  private:
    Physics& p_;
};

Physics::Physics(Scene& scene, double gx, double gy)
    : scene_(scene),
      world_(std::make_unique<b2World>(b2Vec2(float(gx), float(gy)))),
      listener_(std::make_unique<Listener>(*this)) {
    world_->SetContactListener(listener_.get());
}

Physics::~Physics() = default;

void Physics::addBody(Actor& a) {
    if (!a.hasPicture()) return;  // no picture, no shape and no hits
    const PhysicsData& pd = a.type().physics;
    b2BodyDef def;
    def.type = pd.body == BodyKind::Dynamic  ? b2_dynamicBody
               : pd.body == BodyKind::Static ? b2_staticBody
                                             : b2_kinematicBody;
    def.position.Set(float(a.centerX() / kPixelsPerMetre), float(a.centerY() / kPixelsPerMetre));
    def.angle = float(a.angle() * kPi / 180.0);
    def.fixedRotation = pd.fixedRotation;
    def.gravityScale = pd.gravity ? 1.0f : 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&a);
    a.body_ = world_->CreateBody(&def);
    if (def.type == b2_dynamicBody) ++dynamicBodies_;
    rebuildShape(a);
}

void Physics::rebuildShape(Actor& a) {
    if (!a.body_) return;
    while (b2Fixture* f = a.body_->GetFixtureList()) a.body_->DestroyFixture(f);
    const Animation* an = a.currentAnimation();
    if (!an) return;
    Box box = an->shape.value_or(Box{0, 0, double(an->width), double(an->height)});
    double sx = std::max(std::fabs(a.scaleX()), 0.01), sy = std::max(std::fabs(a.scaleY()), 0.01);
    double hw = std::max(box.w * sx / 2, 0.5) / kPixelsPerMetre;
    double hh = std::max(box.h * sy / 2, 0.5) / kPixelsPerMetre;
    double cx = ((box.x + box.w / 2) - an->width / 2.0) * sx / kPixelsPerMetre;
    double cy = ((box.y + box.h / 2) - an->height / 2.0) * sy / kPixelsPerMetre;
    b2FixtureDef fd;
    fd.density = float(a.type().physics.density);
    fd.isSensor = true;  // no pair is solid in this game; only contacts matter
    b2PolygonShape poly;
    b2CircleShape circle;
    if (a.type().physics.circle || an->roundShape) {
        circle.m_p.Set(float(cx), float(cy));
        circle.m_radius = float(std::min(hw, hh));
        fd.shape = &circle;
    } else {
        poly.SetAsBox(float(hw), float(hh), b2Vec2(float(cx), float(cy)), 0);
        fd.shape = &poly;
    }
    a.body_->CreateFixture(&fd);
    a.body_->ResetMassData();
}

void Physics::removeBody(Actor& a) {
    if (!a.body_) return;
    if (a.body_->GetType() == b2_dynamicBody) --dynamicBodies_;
    world_->DestroyBody(a.body_);
    a.body_ = nullptr;
}

void Physics::syncToBody(Actor& a) {
    if (!a.body_) return;
    a.body_->SetTransform(
        b2Vec2(float(a.centerX() / kPixelsPerMetre), float(a.centerY() / kPixelsPerMetre)),
        float(a.angle() * kPi / 180.0));
    a.body_->SetAwake(true);
}

void Physics::step(double dtSec) {
    // Kinematic bodies are moved by the engine and mirrored at once, and a contact needs a
    // dynamic body: with none, a step would change nothing.
    if (dynamicBodies_ == 0) return;
    world_->Step(float(dtSec), 8, 3);
    for (const auto& actor : scene_.actors_) {
        Actor* a = actor.get();
        if (!a->live_ || !a->body_ || !a->isDynamic()) continue;
        b2Vec2 p = a->body_->GetPosition();
        // A body the step left where it was keeps the actor's exact position: read back from
        // 32-bit floats, 512 would become 511.99999 and exact position tests would fail.
        if (p.x == float(a->centerX() / kPixelsPerMetre) &&
            p.y == float(a->centerY() / kPixelsPerMetre) &&
            a->body_->GetAngle() == float(a->angle() * kPi / 180.0))
            continue;
        a->x_ = p.x * kPixelsPerMetre - a->width() / 2;
        a->y_ = p.y * kPixelsPerMetre - a->height() / 2;
        a->angleDeg_ = a->body_->GetAngle() * 180.0 / kPi;
    }
}

std::vector<std::pair<Actor*, Actor*>> Physics::takeContacts() {
    auto out = std::move(contacts_);
    contacts_.clear();
    return out;
}

std::shared_ptr<void> Physics::pin(Actor& a, Actor* other, double dx, double dy) {
    if (!a.body_) return nullptr;
    b2Body* ground = nullptr;
    if (other) {
        if (!other->body_) return nullptr;
        ground = other->body_;
    } else {
        b2BodyDef gd;
        ground = world_->CreateBody(&gd);
    }
    // The offset is in the actor's own rotated frame, from its centre.
    double ang = a.angle() * kPi / 180.0;
    double wx = a.centerX() + dx * std::cos(ang) - dy * std::sin(ang);
    double wy = a.centerY() + dx * std::sin(ang) + dy * std::cos(ang);
    b2RevoluteJointDef jd;
    jd.Initialize(a.body_, ground,
                  b2Vec2(float(wx / kPixelsPerMetre), float(wy / kPixelsPerMetre)));
    // A pin to the ground holds with some friction, so a hanging body swings down and comes to
    // rest below its pin instead of swinging for ever.
    if (!other) a.body_->SetLinearDamping(kGroundPinDamping);
    auto h = std::make_shared<JointHandle>();
    h->joint = world_->CreateJoint(&jd);
    h->world = world_.get();
    h->a = a.body_;
    h->b = ground;
    h->ground = !other;
    return h;
}

void Physics::release(const std::shared_ptr<void>& joint) {
    auto h = std::static_pointer_cast<JointHandle>(joint);
    if (!h || !h->joint || h->world != world_.get()) return;
    // A joint ends with either body; only destroy it while both are still in the world.
    for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) {
        if (j == h->joint) {
            world_->DestroyJoint(j);
            if (h->ground) h->a->SetLinearDamping(0);
            break;
        }
    }
    h->joint = nullptr;
}

}  // namespace eng
