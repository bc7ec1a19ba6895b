/*
 * Runs one scene from its data: it makes the scripts and placed actors, moves the actors each
 * frame and tears them down at the end. build() turns SceneData into live objects through
 * makeActor and attachScripts, the same two steps createActor uses later for actors made by
 * scripts. Each frame, advanceMotion moves actors, steps the physics world and delivers
 * collisions, and endOfFrame frees what was recycled. The live_ flag of an actor, the actors_ list
 * and the graveyard_ together decide who takes part: recycling takes effect at once, but the
 * memory stays until endOfFrame. Data mistakes are reported and the rest of the scene is still
 * built.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics.h"

namespace eng {

// The parameter is moved into data_, so gravity has to be read from data_, which is declared, and
// so filled, before physics_. For the same reason actors_ and listeners_ stand before drawing_ in
// the class, because drawing_ is handed both.
Scene::Scene(Engine& engine, SceneData data)
    : engine_(&engine),
      data_(std::move(data)),
      listeners_(*this, engine),
      drawing_(*this, engine, actors_, listeners_),
      tasks_(*this, engine),
      physics_(std::make_unique<Physics>(*this, data_.gravityX, data_.gravityY)) {
    bool hasActorLayer = std::any_of(data_.layers.begin(), data_.layers.end(),
                                     [](const LayerData& l) { return !l.isBackground; });
    // Guarantees at least one actor layer, so frontLayer() and backLayer() name a real one. A
    // scene with only a background gets layer 0, appended last and therefore in front of it.
    if (!hasActorLayer) data_.layers.push_back(LayerData{false, 0, 0, "front", false});
}

Scene::~Scene() {
    // Set first, so that anything called during the teardown finds running() false and
    // createActor() returns an empty reference.
    ended_ = true;
    // Actors first (their bodies live in the physics world), then the world.
    for (auto& a : actors_) {
        // Cleared by hand and not through recycle(), which would erase from actors_ while this
        // loop walks it.
        a->live_ = false;
        physics_->removeBody(*a);
    }
    actors_.clear();
    // These actors lost their bodies in recycle(), so they need no removeBody() here.
    graveyard_.clear();
    physics_.reset();
}

double Scene::elapsedMs() const {
    // Divides as double and so keeps fractions: 2500 microseconds after the start give 2.5.
    return double(engine_->nowMicros() - startMicros_) / 1000.0;
}

// ---------------------------------------------------------------- scripts

std::unique_ptr<Script> Scene::makeScript(const std::string& name, ScriptKind kind,
                                          const std::string& where) {
    const ScriptRegistry::Factory* f = engine_->scripts().findBehaviour(name);
    if (!f) {
        // An unknown name is a data mistake, not a fatal one: the null result makes the callers
        // skip this behaviour and go on with the next.
        engine_->tracer().reportDataError(where + ": unknown behaviour \"" + name + "\"");
        return nullptr;
    }
    // The script comes back named but not bound; the caller must bind() it before any of its code
    // runs.
    auto s = (*f)();
    s->name_ = name;
    s->kind_ = kind;
    return s;
}

// Scene-level scripts are bound with an empty self, actor scripts with a reference to their actor.
void Scene::bind(Script& s, const ActorRef& self) {
    s.engine_ = engine_;
    s.scene_ = this;
    s.self_ = self;
}

void Scene::applyValues(Script& s, const BehaviourData& data, const std::string& where) {
    for (const auto& [name, v] : data.values) {
        Value* field = s.attribute(name);
        if (!field) {
            engine_->tracer().reportDataError(where + ": " + s.name() + " has no attribute \"" +
                                              name + "\"");
            continue;
        }
        Value value = v;
        // The attribute's own kind decides the conversion, not the look of the value: the text
        // "default" becomes -1 for a font attribute but stays plain text in a text attribute.
        AttrKind kind = s.attributeKind(name);
        if (kind == AttrKind::Font && value.isText() && value.text() == "default") value = -1;
        // Gives the script a newly made list instead of the one held in the scene data.
        if (kind == AttrKind::List && value.isList()) value = Value::newList(*value.list());
        *field = value;
    }
    for (const auto& [name, placement] : data.actorValues) {
        Value* field = s.attribute(name);
        if (!field) {
            engine_->tracer().reportDataError(where + ": " + s.name() + " has no attribute \"" +
                                              name + "\"");
            continue;
        }
        // Only placements already recorded can be found. While actors are being built, an actor
        // can name itself or an earlier one, but not a later one.
        ActorRef target = this->placed(placement);
        if (!target.live())
            engine_->tracer().reportDataError(where + ": " + s.name() + "." + name +
                                              " names no placed actor \"" + placement +
                                              "\" built before it");
        *field = Value(target);
    }
}

void Scene::runInit(Script& s) {
    engine_->tracer().guarded(&s, "init", [&] { s.init(); });
}

// The first match wins when names repeat. The scene keeps ownership of the returned script; null
// means there is none.
Script* Scene::script(const std::string& name) const {
    for (const auto& s : scripts_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// A missing script reads as an empty Value, and the setters and sendEvent() below do nothing for
// one, so callers need not check first.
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
    // Taken before any script exists, so elapsedMs() is already meaningful inside the init of the
    // first actor.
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
    // Remembered apart from scripts_, which owns it, so that its init can be kept for last.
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
                                    ? engine_->resourceData().type(boundedInt(pa.type.number()))
                                    : engine_->resourceData().type(pa.type.text());
        if (!type) {
            engine_->tracer().reportDataError(aw + ": unknown actor type " + pa.type.text());
            continue;
        }
        // An absent layer means the front one. A layer number the scene lacks is reported and also
        // falls back to the front, so the actor is not lost.
        int layer = pa.layer.value_or(frontLayer());
        if (!hasActorLayer(layer)) {
            engine_->tracer().reportDataError(aw + ": no actor layer " + std::to_string(layer) +
                                              "; placed in the front layer");
            layer = frontLayer();
        }
        auto a = makeActor(*type, pa.x, pa.y, layer);
        if (pa.group) a->group_ = *pa.group;
        a->scaleX_ = pa.scaleX;
        a->scaleY_ = pa.scaleY;
        a->angleDeg_ = pa.angle;
        // makeActor() created the body before the placement's scale and angle were known, so both
        // have to be passed on to the physics world now, ahead of any script.
        physics_->syncToBody(*a);
        physics_->rebuildShape(*a);
        // Recorded before the scripts are attached, so this actor's own actor values can already
        // name it.
        if (!pa.placementId.empty()) placements_.emplace_back(pa.placementId, a->ref());
        attachScripts(*a, &pa.behaviours, &pa.typeValues, aw);
    }
    // Actor-valued attributes of scene behaviours can name any placement.
    for (const auto& b : data_.behaviours)
        if (Script* s = script(b.name); s && !b.actorValues.empty())
            applyValues(*s, BehaviourData{b.name, {}, b.actorValues}, where);
    // Behaviours run init in data order and the sheet comes last, the reverse of attachScripts(),
    // where an actor's sheet goes first.
    for (auto& s : scripts_)
        if (s.get() != sheet) runInit(*s);
    if (sheet) runInit(*sheet);
}

// Puts the actor in the list, the drawing order and the physics world, but runs no script;
// attachScripts() must follow to complete it.
std::shared_ptr<Actor> Scene::makeActor(const ActorType& type, double x, double y, int layer) {
    auto a = std::make_shared<Actor>(*this, type, engine_->nextGeneration(), ++actorSeq_);
    a->x_ = x;
    a->y_ = y;
    a->layer_ = layer;
    // Drawing starts in creation order. moveToLayer() later draws numbers from the same counter,
    // so the two kinds compare directly.
    a->drawOrder_ = a->creationOrder();
    a->animStartMicros_ = engine_->nowMicros();
    actors_.push_back(a);
    drawing_.invalidateOrder();
    physics_->addBody(*a);
    return a;
}

// Works in two passes: first every script is created, bound and given its values, then the inits
// run. An init can therefore reach the actor's other scripts and find their data values in place.
// Both lists are null for actors made by createActor().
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
            // Looks among the scripts attached above, which is why these values come after both
            // groups of behaviours.
            Script* s = a.script(b.name);
            if (!s) {
                engine_->tracer().reportDataError(where + ": values for \"" + b.name +
                                                  "\", which the actor does not carry");
                continue;
            }
            applyValues(*s, b, where);
        }
    }
    // An init may recycle this very actor. The extra owner keeps it allocated until the loop below
    // has read live_ for the last time.
    auto keep = a.shared_from_this();
    if (sheet) runInit(*sheet);
    // live_ is tested before each init, so once one of them recycles the actor, the remaining
    // scripts are not started.
    for (size_t i = 0; i < a.scripts_.size() && a.live_; ++i)
        if (a.scripts_[i].get() != sheet) runInit(*a.scripts_[i]);
}

// ---------------------------------------------------------------- actors

ActorRef Scene::createActor(int typeId, double x, double y, Place place) {
    const ActorType* type = engine_->resourceData().type(typeId);
    // An ended scene refuses quietly; only an unknown type leaves a trace.
    if (!type || ended_) {
        if (!type) engine_->trace("create: unknown actor type " + std::to_string(typeId));
        return {};
    }
    auto a = makeActor(*type, x, y, place == Place::Front ? frontLayer() : backLayer());
    ActorRef ref = a->ref();
    // The inits run inside this call, so the caller receives an actor that is ready, or one
    // already recycled by its own init; the reference may not be live.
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
    // Makes a second recycle of the same actor harmless, so it enters the graveyard once.
    if (!a.live_) return;
    a.live_ = false;
    physics_->removeBody(a);
    auto it =
        std::find_if(actors_.begin(), actors_.end(), [&](const auto& p) { return p.get() == &a; });
    if (it != actors_.end()) {
        graveyard_.push_back(*it);  // freed at the end of the frame, never under a running handler
        actors_.erase(it);
    }
    drawing_.invalidateOrder();
}

// Returns references rather than walking actors_ for the caller, who may thus create or recycle
// actors while going through the result.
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

// Finds the oldest live actor of the type, because actors_ is in creation order; empty if there is
// none.
ActorRef Scene::firstOfType(int typeId) const {
    for (const auto& a : actors_)
        if (a->live_ && a->typeId() == typeId) return a->ref();
    return {};
}

// Entries are not removed when an actor is recycled, so the result can be a reference that is no
// longer live. With a repeated id the earliest placement is found.
ActorRef Scene::placed(const std::string& placementId) const {
    for (const auto& [id, ref] : placements_)
        if (id == placementId) return ref;
    return {};
}

// Layers are listed back to front, so the search runs from the end. With a background, layer 0, a
// background and layer 3, the front is 3 and backLayer() gives 0.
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

// The background test matters: background entries keep id 0, so without it a lookup of layer 0
// could match a background.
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
    // With actors numbered 1, 2 and 3, moving the first gives it 4, above the others; the next
    // actor created gets 5.
    a.drawOrder_ = ++actorSeq_;  // on top of that layer
    drawing_.invalidateOrder();
}

const RegionData* Scene::region(int index) const {
    // The sign is checked before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || size_t(index) >= data_.regions.size()) return nullptr;
    return &data_.regions[size_t(index)];
}

ObjectPtr Scene::pinToGround(Actor& a, double dx, double dy) {
    // A null second actor stands for the ground.
    return physics_->pin(a, nullptr, dx, dy);
}
ObjectPtr Scene::pin(Actor& a, Actor& other, double dx, double dy) {
    return physics_->pin(a, &other, dx, dy);
}
void Scene::releaseJoint(const ObjectPtr& joint) {
    physics_->release(joint);
}

// ---------------------------------------------------------------- frame phases

bool Scene::running() const {
    return !ended_ && engine_->switcher().scene() == this;
}

void Scene::advanceMotion(std::int64_t now, double dt) {
    // No script runs here, so the actors stay as they are until the collisions below.
    for (const auto& a : actors_) {
        if (!a->live_) continue;
        a->advanceTweens(now);
        // Its own speeds first: most actors have none, and they need no look at the body.
        if (a->moving_ && !a->isDynamic()) {
            // Speeds are in metres per second and positions in pixels: vx_ 3 over 0.02 seconds
            // moves the actor 0.06 metres, scaled to pixels. Dynamic actors are left out because
            // the physics step moves them.
            a->x_ += kPixelsPerMetre * a->vx_ * dt;
            a->y_ += kPixelsPerMetre * a->vy_ * dt;
            a->angleDeg_ += a->spin_ * dt;
            physics_->syncToBody(*a);
        }
    }
    // Comes after all positions are synced, so the step works with this frame's places.
    physics_->step(dt);
    for (auto [a, b] : physics_->takeContacts()) {
        // Checked before each contact, since the previous handler may have switched scenes; the
        // remaining contacts are then dropped. An actor recycled by a handler is still allocated
        // here, in the graveyard.
        if (!running()) return;
        listeners_.deliverCollision(*a, *b);
    }
}

void Scene::endOfFrame() {
    // Listeners die only with their actor, and a recycled actor waits in the graveyard.
    if (graveyard_.empty()) return;
    // May destroy the actors, so this must be called when none of their scripts is running.
    graveyard_.clear();
    listeners_.dropDead();
}

}  // namespace eng
