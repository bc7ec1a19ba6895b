#include "engine/scene.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/physics.h"

namespace eng {

Scene::Scene(Engine& engine, SceneData data)
    : engine_(&engine),
      data_(std::move(data)),
      physics_(std::make_unique<Physics>(*this, data_.gravityX, data_.gravityY)) {
    bool hasActorLayer = std::any_of(data_.layers.begin(), data_.layers.end(),
                                     [](const LayerData& l) { return !l.isBackground; });
    if (!hasActorLayer) data_.layers.push_back(LayerData{false, 0, 0, "front", false});
}

Scene::~Scene() {
    ended_ = true;
    // Actors first (their bodies live in the physics world), then the world.
    for (auto& a : actors_) {
        a->live_ = false;
        physics_->removeBody(*a);
    }
    actors_.clear();
    graveyard_.clear();
    physics_.reset();
}

double Scene::elapsedMs() const {
    return double(engine_->nowMicros() - startMicros_) / 1000.0;
}

// ---------------------------------------------------------------- scripts

Scene::Owner Scene::ownerOf(Script* s) const {
    Owner o;
    if (s && s->self_.ptr.lock()) {
        o.scene = false;
        o.actor = s->self_;
    }
    return o;
}

bool Scene::scriptActive(const Script* s, const Owner& o) {
    return o.alive() && (!s || s->enabled());
}

std::unique_ptr<Script> Scene::makeScript(const std::string& name, ScriptKind kind,
                                          const std::string& where) {
    const ScriptRegistry::Factory* f = engine_->scripts().findBehaviour(name);
    if (!f) {
        engine_->reportDataError(where + ": unknown behaviour \"" + name + "\"");
        return nullptr;
    }
    auto s = (*f)();
    s->name_ = name;
    s->kind_ = kind;
    return s;
}

void Scene::bind(Script& s, const ActorRef& self) {
    s.engine_ = engine_;
    s.scene_ = this;
    s.self_ = self;
}

void Scene::applyValues(Script& s, const BehaviourData& data, const std::string& where) {
    for (const auto& [name, v] : data.values) {
        Value* field = s.attribute(name);
        if (!field) {
            engine_->reportDataError(where + ": " + s.name() + " has no attribute \"" + name +
                                     "\"");
            continue;
        }
        Value value = v;
        AttrKind kind = s.attributeKind(name);
        if (kind == AttrKind::Font && value.isText() && value.text() == "default") value = -1;
        if (kind == AttrKind::List && value.isList()) value = Value::newList(*value.list());
        *field = value;
    }
    for (const auto& [name, placement] : data.actorValues) {
        Value* field = s.attribute(name);
        if (!field) {
            engine_->reportDataError(where + ": " + s.name() + " has no attribute \"" + name +
                                     "\"");
            continue;
        }
        ActorRef target = this->placed(placement);
        if (!target.live())
            engine_->reportDataError(where + ": " + s.name() + "." + name +
                                     " names no placed actor \"" + placement +
                                     "\" built before it");
        *field = Value(target);
    }
}

void Scene::runInit(Script& s) {
    engine_->guarded(&s, "init", [&] { s.init(); });
}

Script* Scene::script(const std::string& name) const {
    for (const auto& s : scripts_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Value Scene::getAttribute(const std::string& script, const std::string& attr) const {
    Script* s = this->script(script);
    return s ? s->getAttribute(attr) : Value();
}

void Scene::setAttribute(const std::string& script, const std::string& attr, Value v) {
    if (Script* s = this->script(script)) s->setAttribute(attr, std::move(v));
}

void Scene::sendEvent(const std::string& script, const std::string& event) {
    if (Script* s = this->script(script)) s->runEvent(event);
}

void Scene::enableScript(const std::string& name, bool on) {
    if (Script* s = script(name)) s->setEnabled(on);
}

// ---------------------------------------------------------------- build

void Scene::build() {
    startMicros_ = engine_->nowMicros();
    // Reports name the file, then the place in it.
    std::string where = "assets/data/scenes/";
    where += std::to_string(data_.id) + ".json (scene " + data_.name + ")";
    // Scene behaviours' and sheet's instances first, with their values, so that events sent
    // during the actors' build reach them; their init runs after the actors.
    for (const auto& b : data_.behaviours) {
        auto s = makeScript(b.name, ScriptKind::Behaviour, where);
        if (!s) continue;
        bind(*s, {});
        scripts_.push_back(std::move(s));
    }
    Script* sheet = nullptr;
    if (const auto* f = engine_->scripts().findSceneSheet(data_.id)) {
        auto s = (*f)();
        s->name_ = "SceneEvents_" + std::to_string(data_.id);
        s->kind_ = ScriptKind::SceneSheet;
        bind(*s, {});
        sheet = s.get();
        scripts_.push_back(std::move(s));
    }
    // Values after every instance exists (an actor value names a placement, resolved below).
    size_t bi = 0;
    for (const auto& b : data_.behaviours) {
        Script* s = script(b.name);
        if (s && bi < scripts_.size()) applyValues(*s, BehaviourData{b.name, b.values, {}}, where);
        ++bi;
    }
    // Placed actors, each complete before the next.
    int ai = 0;
    for (const auto& pa : data_.actors) {
        std::string aw = where + ": actor " + std::to_string(ai++);
        const ActorType* type = pa.type.isNumber()
                                    ? engine_->resourceData().type(int(pa.type.number()))
                                    : engine_->resourceData().type(pa.type.text());
        if (!type) {
            engine_->reportDataError(aw + ": unknown actor type " + pa.type.text());
            continue;
        }
        int layer = pa.layer.value_or(frontLayer());
        if (!hasActorLayer(layer)) {
            engine_->reportDataError(aw + ": no actor layer " + std::to_string(layer) +
                                     "; placed in the front layer");
            layer = frontLayer();
        }
        auto a = makeActor(*type, pa.x, pa.y, layer);
        if (pa.group) a->group_ = *pa.group;
        a->scaleX_ = pa.scaleX;
        a->scaleY_ = pa.scaleY;
        a->angleDeg_ = pa.angle;
        physics_->syncToBody(*a);
        physics_->rebuildShape(*a);
        if (!pa.placementId.empty()) placements_.emplace_back(pa.placementId, a->ref());
        attachScripts(*a, &pa.behaviours, &pa.typeValues, aw);
    }
    // Actor-valued attributes of scene behaviours can name any placement.
    for (const auto& b : data_.behaviours)
        if (Script* s = script(b.name); s && !b.actorValues.empty())
            applyValues(*s, BehaviourData{b.name, {}, b.actorValues}, where);
    for (auto& s : scripts_)
        if (s.get() != sheet) runInit(*s);
    if (sheet) runInit(*sheet);
}

std::shared_ptr<Actor> Scene::makeActor(const ActorType& type, double x, double y, int layer) {
    auto a = std::make_shared<Actor>(*this, type, engine_->nextGeneration(), ++actorSeq_);
    a->x_ = x;
    a->y_ = y;
    a->layer_ = layer;
    a->drawOrder_ = a->creationOrder();
    a->animStartMicros_ = engine_->nowMicros();
    actors_.push_back(a);
    layerOrderStale_ = true;
    physics_->addBody(*a);
    return a;
}

void Scene::attachScripts(Actor& a, const std::vector<BehaviourData>* placement,
                          const std::vector<BehaviourData>* typeValues, const std::string& where) {
    ActorRef self = a.ref();
    Script* sheet = nullptr;
    if (const auto* f = engine_->scripts().findActorSheet(a.typeId())) {
        auto s = (*f)();
        s->name_ = "ActorEvents_" + std::to_string(a.typeId());
        s->kind_ = ScriptKind::ActorSheet;
        bind(*s, self);
        sheet = s.get();
        a.scripts_.push_back(std::move(s));
    }
    for (const auto& name : a.type().behaviours) {
        auto s = makeScript(name, ScriptKind::Behaviour, where);
        if (!s) continue;
        bind(*s, self);
        a.scripts_.push_back(std::move(s));
    }
    if (placement) {
        for (const auto& b : *placement) {
            auto s = makeScript(b.name, ScriptKind::Behaviour, where);
            if (!s) continue;
            bind(*s, self);
            applyValues(*s, b, where);
            a.scripts_.push_back(std::move(s));
        }
    }
    if (typeValues) {
        for (const auto& b : *typeValues) {
            Script* s = a.script(b.name);
            if (!s) {
                engine_->reportDataError(where + ": values for \"" + b.name +
                                         "\", which the actor does not carry");
                continue;
            }
            applyValues(*s, b, where);
        }
    }
    auto keep = a.shared_from_this();
    if (sheet) runInit(*sheet);
    for (size_t i = 0; i < a.scripts_.size() && a.live_; ++i)
        if (a.scripts_[i].get() != sheet) runInit(*a.scripts_[i]);
}

// ---------------------------------------------------------------- actors

ActorRef Scene::createActor(int typeId, double x, double y, Place place) {
    const ActorType* type = engine_->resourceData().type(typeId);
    if (!type || ended_) {
        if (!type) engine_->trace("create: unknown actor type " + std::to_string(typeId));
        return {};
    }
    auto a = makeActor(*type, x, y, place == Place::Front ? frontLayer() : backLayer());
    ActorRef ref = a->ref();
    attachScripts(*a, nullptr, nullptr, "actor type " + std::to_string(typeId));
    return ref;
}

ActorRef Scene::createActor(const std::string& typeName, double x, double y, Place place) {
    const ActorType* type = engine_->resourceData().type(typeName);
    if (!type) {
        engine_->trace("create: unknown actor type " + typeName);
        return {};
    }
    return createActor(type->id, x, y, place);
}

void Scene::recycle(const ActorRef& ref) {
    if (Actor* a = ref.get()) recycle(*a);
}

void Scene::recycle(Actor& a) {
    if (!a.live_) return;
    a.live_ = false;
    physics_->removeBody(a);
    auto it =
        std::find_if(actors_.begin(), actors_.end(), [&](const auto& p) { return p.get() == &a; });
    if (it != actors_.end()) {
        graveyard_.push_back(*it);  // freed at the end of the frame, never under a running handler
        actors_.erase(it);
    }
    layerOrderStale_ = true;
}

std::vector<ActorRef> Scene::actors() const {
    std::vector<ActorRef> out;
    out.reserve(actors_.size());
    for (const auto& a : actors_)
        if (a->live_) out.push_back(a->ref());
    return out;
}

std::vector<ActorRef> Scene::actorsOfType(int typeId) const {
    std::vector<ActorRef> out;
    for (const auto& a : actors_)
        if (a->live_ && a->typeId() == typeId) out.push_back(a->ref());
    return out;
}

std::vector<ActorRef> Scene::actorsOfType(const std::string& typeName) const {
    const ActorType* t = engine_->resourceData().type(typeName);
    return t ? actorsOfType(t->id) : std::vector<ActorRef>{};
}

std::vector<ActorRef> Scene::actorsOfGroup(int group) const {
    std::vector<ActorRef> out;
    for (const auto& a : actors_)
        if (a->live_ && a->group_ == group) out.push_back(a->ref());
    return out;
}

ActorRef Scene::firstOfType(int typeId) const {
    for (const auto& a : actors_)
        if (a->live_ && a->typeId() == typeId) return a->ref();
    return {};
}

ActorRef Scene::placed(const std::string& placementId) const {
    for (const auto& [id, ref] : placements_)
        if (id == placementId) return ref;
    return {};
}

int Scene::frontLayer() const {
    for (auto it = data_.layers.rbegin(); it != data_.layers.rend(); ++it)
        if (!it->isBackground) return it->id;
    return 0;
}

int Scene::backLayer() const {
    for (const auto& l : data_.layers)
        if (!l.isBackground) return l.id;
    return 0;
}

bool Scene::hasActorLayer(int layerId) const {
    return std::any_of(data_.layers.begin(), data_.layers.end(),
                       [&](const LayerData& l) { return !l.isBackground && l.id == layerId; });
}

void Scene::moveToLayer(Actor& a, int layerId) {
    if (!hasActorLayer(layerId)) {
        engine_->trace("move to layer: scene " + data_.name + " has no layer " +
                       std::to_string(layerId));
        return;
    }
    a.layer_ = layerId;
    a.drawOrder_ = ++actorSeq_;  // on top of that layer
    layerOrderStale_ = true;
}

const RegionData* Scene::region(int index) const {
    if (index < 0 || size_t(index) >= data_.regions.size()) return nullptr;
    return &data_.regions[size_t(index)];
}

ObjectPtr Scene::pinToGround(Actor& a, double dx, double dy) {
    return physics_->pin(a, nullptr, dx, dy);
}
ObjectPtr Scene::pin(Actor& a, Actor& other, double dx, double dy) {
    return physics_->pin(a, &other, dx, dy);
}
void Scene::releaseJoint(const ObjectPtr& joint) {
    physics_->release(joint);
}

// ---------------------------------------------------------------- tasks

void Scene::addTask(Script* s, double ms, double period, std::function<void()> fn) {
    Owner o = ownerOf(s);
    if (!o.alive()) return;  // scheduling with a dead owner schedules nothing
    std::int64_t due = engine_->nowMicros() + std::int64_t(ms * 1000.0 + 0.5);
    tasks_.push_back({o, due, period, ++taskSeq_, std::move(fn), s});
}

size_t Scene::pendingTasks() const {
    return size_t(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return t.owner.alive(); }));
}

void Scene::runTasks(std::int64_t now) {
    // Due tasks by due time, ties in scheduling order; tasks added meanwhile wait a frame.
    std::vector<Task> due;
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        if (!it->owner.alive()) {
            it = tasks_.erase(it);
        } else if (it->due <= now) {
            due.push_back(std::move(*it));
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& t : due) {
        if (ended_ || engine_->scene() != this) return;
        if (!t.owner.alive()) continue;
        engine_->guarded(t.script, "task", t.fn);
        if (t.periodMs > 0 && t.owner.alive()) {
            t.due += std::int64_t(t.periodMs * 1000.0 + 0.5);
            if (t.due <= now) t.due = now + 1;  // at most once per frame
            tasks_.push_back(std::move(t));
        }
    }
}

// ---------------------------------------------------------------- input

void Scene::deliverPointer(PointerPhase phase, double px, double py) {
    // Hits are fixed before the first handler runs.
    struct Hit {
        size_t index;
        MouseState state;
    };
    const bool down = phase == PointerPhase::Down, up = phase == PointerPhase::Up;
    const MouseState pressOrRelease = down ? MouseState::Pressed : MouseState::Released;
    std::vector<InputListener> snapshot = input_;
    std::vector<Hit> hits;
    for (size_t i = 0; i < snapshot.size(); ++i) {
        InputListener& l = snapshot[i];
        switch (l.kind) {
            case InputKind::Tap:
                if (down) hits.push_back({i, MouseState::Pressed});
                break;
            case InputKind::Release:
                if (up) hits.push_back({i, MouseState::Released});
                break;
            case InputKind::Region: {
                const RegionData* r = region(l.region);
                bool inside = r && r->contains(px, py);
                if ((down || up) && inside) hits.push_back({i, pressOrRelease});
                break;
            }
            case InputKind::Mouse: {
                Actor* a = l.target.get();
                bool over = a && a->hits(px, py);
                if (over != input_[i].wasOver) {
                    hits.push_back({i, over ? MouseState::Entered : MouseState::Left});
                    input_[i].wasOver = over;
                }
                if (over && (down || up)) hits.push_back({i, pressOrRelease});
                break;
            }
        }
    }
    for (const Hit& h : hits) {
        if (ended_ || engine_->scene() != this) return;
        InputListener& l = snapshot[h.index];
        if (!scriptActive(l.script, l.owner)) continue;
        if (l.kind == InputKind::Mouse && !l.target.live()) continue;
        MouseState state = h.state;
        auto fn = l.fn;
        engine_->guarded(l.script, "mouse", [&] { fn(state); });
    }
}

void Scene::deliverKey(int code, bool pressed) {
    std::vector<std::string> names;
    for (const auto& c : engine_->controls())
        if (std::find(c.codes.begin(), c.codes.end(), code) != c.codes.end())
            names.push_back(c.name);
    if (names.empty()) return;
    std::vector<KeyListener> snapshot = keys_;
    for (auto& k : snapshot) {
        if (ended_ || engine_->scene() != this) return;
        if (std::find(names.begin(), names.end(), k.control) == names.end()) continue;
        if (!scriptActive(k.script, k.owner)) continue;
        engine_->guarded(k.script, "key", [&] { k.fn(pressed); });
    }
}

// ---------------------------------------------------------------- frame phases

void Scene::runFrameListeners() {
    // Scene level first, then actors in creation order, each actor's scripts in attachment order.
    std::vector<FrameListener> snapshot = frame_;
    auto rank = [&](const FrameListener& l) -> std::pair<std::uint64_t, size_t> {
        if (l.owner.scene) return {0, 0};
        Actor* a = l.owner.actor.get();
        if (!a) return {~0ull, 0};
        size_t idx = 0;
        for (size_t i = 0; i < a->scripts_.size(); ++i)
            if (a->scripts_[i].get() == l.script) idx = i;
        return {a->creationOrder(), idx};
    };
    std::stable_sort(
        snapshot.begin(), snapshot.end(),
        [&](const FrameListener& a, const FrameListener& b) { return rank(a) < rank(b); });
    for (auto& l : snapshot) {
        if (ended_ || engine_->scene() != this) return;
        if (!scriptActive(l.script, l.owner)) continue;
        engine_->guarded(l.script, "frame", l.fn);
    }
}

void Scene::advanceMotion(std::int64_t now, double dt) {
    // No script runs here, so the actors stay as they are until the collisions below.
    for (const auto& a : actors_) {
        if (!a->live_) continue;
        a->advanceTweens(now);
        if (!a->isDynamic() && (a->vx_ != 0 || a->vy_ != 0 || a->spin_ != 0)) {
            a->x_ += kPixelsPerMetre * a->vx_ * dt;
            a->y_ += kPixelsPerMetre * a->vy_ * dt;
            a->angleDeg_ += a->spin_ * dt;
            physics_->syncToBody(*a);
        }
    }
    physics_->step(dt);
    for (auto [a, b] : physics_->takeContacts()) {
        if (ended_ || engine_->scene() != this) return;
        deliverCollision(*a, *b);
    }
}

void Scene::deliverCollision(Actor& a, Actor& b) {
    if (!a.live_ || !b.live_) return;
    auto ka = a.shared_from_this(), kb = b.shared_from_this();
    std::vector<CollisionListener> snapshot = collisions_;
    for (auto& c : snapshot) {
        if (!a.live_ || !b.live_) return;  // recycled earlier in this delivery
        Actor* self = c.self.get();
        if (!self) continue;
        Actor* other = self == &a ? &b : self == &b ? &a : nullptr;
        if (!other || other->typeId() != c.otherType) continue;
        if (c.script && !c.script->enabled()) continue;
        engine_->guarded(c.script, "collision", [&] { c.fn(*other); });
    }
}

void Scene::endOfFrame() {
    // Listeners die only with their actor, and a recycled actor waits in the graveyard.
    if (graveyard_.empty()) return;
    graveyard_.clear();
    auto dead = [](const auto& l) { return !l.owner.alive(); };
    std::erase_if(frame_, dead);
    if (std::erase_if(draw_, dead) > 0) drawIndexed_ = size_t(-1);
    std::erase_if(keys_, dead);
    std::erase_if(input_, dead);
    std::erase_if(collisions_, [](const CollisionListener& c) { return !c.self.live(); });
}

// ---------------------------------------------------------------- drawing

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSpare = 1;  // a pixel to spare on every side

bool outsideStage(double left, double top, double right, double bottom) {
    return right < -kSpare || bottom < -kSpare || left > plat::kStageWidth + kSpare ||
           top > plat::kStageHeight + kSpare;
}

// True when a picture of w x h at (x, y), scaled and turned about its centre, cannot touch the
// stage.
bool pictureOffStage(double x, double y, double w, double h, double sx, double sy, double angle) {
    double hw = std::fabs(w * sx) / 2, hh = std::fabs(h * sy) / 2;
    double ex = hw, ey = hh;
    if (angle != 0) {
        double a = angle * kPi / 180.0;
        ex = hw * std::fabs(std::cos(a)) + hh * std::fabs(std::sin(a));
        ey = hw * std::fabs(std::sin(a)) + hh * std::fabs(std::cos(a));
    }
    double cx = x + w / 2, cy = y + h / 2;
    return outsideStage(cx - ex, cy - ey, cx + ex, cy + ey);
}

}  // namespace

void Scene::indexDrawListeners() {
    if (drawIndexed_ == draw_.size()) return;
    drawByScript_.clear();
    for (size_t i = 0; i < draw_.size(); ++i)
        if (draw_[i].layer < 0 && !draw_[i].owner.scene)
            drawByScript_[draw_[i].script].push_back(i);
    drawIndexed_ = draw_.size();
}

const std::vector<Actor*>& Scene::layerOrder(int layerId) {
    if (layerOrderStale_) {
        layerOrder_.clear();
        for (const auto& l : data_.layers)
            if (!l.isBackground) layerOrder_[l.id] = std::make_shared<std::vector<Actor*>>();
        for (const auto& a : actors_)
            if (a->live_)
                if (auto it = layerOrder_.find(a->layer_); it != layerOrder_.end())
                    it->second->push_back(a.get());
        for (auto& [id, list] : layerOrder_)
            std::stable_sort(list->begin(), list->end(), [](const Actor* a, const Actor* b) {
                return a->drawOrder_ < b->drawOrder_;
            });
        layerOrderStale_ = false;
    }
    static const std::vector<Actor*> none;
    auto it = layerOrder_.find(layerId);
    return it == layerOrder_.end() ? none : *it->second;
}

void Scene::drawActor(Graphics& g, Actor& a) {
    // Nobody sees a picture off the stage; its listeners still draw, unless they draw only
    // inside the actor's box and that is off the stage too.
    const bool offStage = a.anim_ && pictureOffStage(a.x_, a.y_, a.anim_->width, a.anim_->height,
                                                     a.scaleX_, a.scaleY_, a.angleDeg_);
    if (offStage && a.drawsWithinItsBox &&
        outsideStage(a.x_, a.y_, a.x_ + a.anim_->width, a.y_ + a.anim_->height))
        return;
    if (a.anim_ && a.opacity_ > 0 && !offStage) {
        plat::ImageItem img;
        img.image = a.picture();
        int frame = a.currentFrame();
        img.srcX = frame * a.anim_->width;
        img.srcW = a.anim_->width;
        img.srcH = a.anim_->height;
        img.x = a.x_;
        img.y = a.y_;
        img.w = a.anim_->width;
        img.h = a.anim_->height;
        img.scaleX = a.scaleX_;
        img.scaleY = a.scaleY_;
        img.angle = a.angleDeg_;
        img.opacity = std::clamp(a.opacity_, 0.0, 1.0);
        img.tint = a.tint_;
        img.brightness = a.brightness_;
        if (img.image) g.emit(plat::Drawer{a.typeId(), a.typeName()}, std::move(img));
    }
    // Its drawing listeners: the sheet's, then the behaviours' in attachment order.
    indexDrawListeners();
    for (const auto& s : a.scripts_) {
        auto found = drawByScript_.find(s.get());
        if (found == drawByScript_.end()) continue;
        // Listeners registered meanwhile start next frame; the index stays as it is till then.
        for (size_t i : found->second) {
            if (i >= draw_.size() || !scriptActive(draw_[i].script, draw_[i].owner)) continue;
            DrawListener l = draw_[i];  // a listener may register another, moving draw_
            g.beginDrawer(a.x_, a.y_, plat::Drawer{a.typeId(), l.script->name()});
            engine_->guarded(l.script, "draw", [&] { l.fn(g); });
            if (!a.live_) return;
        }
    }
}

void Scene::draw(Graphics& g) {
    if (!backgroundsResolved_) {
        for (const auto& layer : data_.layers) {
            backgroundPictures_.push_back(
                layer.isBackground
                    ? engine_->resourceMap().entry(std::to_string(layer.backgroundId) + "-0.png")
                    : nullptr);
            backgroundDrawers_.push_back("background " + layer.name);
        }
        backgroundsResolved_ = true;
    }
    for (size_t li = 0; li < data_.layers.size(); ++li) {
        const LayerData& layer = data_.layers[li];
        if (layer.isBackground) {
            if (layer.hidden) continue;
            const Background* bg = engine_->resourceData().background(layer.backgroundId);
            plat::ImageItem img;
            img.image = engine_->resourceMap().image(backgroundPictures_[li]);
            if (!img.image) continue;
            img.srcW = img.image->width;
            img.srcH = img.image->height;
            img.w = bg ? bg->width : img.image->width;
            img.h = bg ? bg->height : img.image->height;
            g.emit(plat::Drawer{-1, backgroundDrawers_[li]}, std::move(img));
            continue;
        }
        for (const auto& p : pictures_) {
            if (p.layer != layer.id || !p.image) continue;
            plat::ImageItem img;
            img.image = p.image;
            img.srcW = img.w = p.image->width;
            img.srcH = img.h = p.image->height;
            img.x = p.x;
            img.y = p.y;
            img.opacity = std::clamp(*p.opacity, 0.0, 1.0);
            g.emit(plat::Drawer{-1, "picture"}, std::move(img));
        }
        // Taken whole: actors created or recycled while the layer draws change the next frame.
        layerOrder(layer.id);
        std::shared_ptr<std::vector<Actor*>> inLayer;
        if (auto it = layerOrder_.find(layer.id); it != layerOrder_.end()) inLayer = it->second;
        if (inLayer)
            for (Actor* a : *inLayer) {
                if (ended_) return;
                if (a->live_) drawActor(g, *a);
            }
        for (size_t i = 0; i < draw_.size(); ++i) {
            if (draw_[i].layer != layer.id || !scriptActive(draw_[i].script, draw_[i].owner))
                continue;
            DrawListener l = draw_[i];
            g.beginDrawer(0, 0, plat::Drawer{-1, l.script->name()});
            engine_->guarded(l.script, "draw", [&] { l.fn(g); });
        }
    }
    // Scene-level drawing over everything.
    for (size_t i = 0; i < draw_.size(); ++i) {
        const DrawListener& t = draw_[i];
        if (!t.owner.scene || t.layer >= 0 || !scriptActive(t.script, t.owner)) continue;
        DrawListener l = t;
        g.beginDrawer(0, 0, plat::Drawer{-1, l.script->name()});
        engine_->guarded(l.script, "draw", [&] { l.fn(g); });
    }
}

ObjectPtr Scene::attachPicture(plat::ImagePtr image, int layerId, double x, double y) {
    auto opacity = std::make_shared<double>(1.0);
    pictures_.push_back({std::move(image), layerId, x, y, opacity});
    return opacity;
}

void Scene::setPictureOpacity(const ObjectPtr& picture, double opacity) {
    for (auto& p : pictures_)
        if (p.opacity == picture) *p.opacity = opacity;
}

}  // namespace eng
