#pragma once
// The running scene: its layers, actors in creation order, scene-level scripts, listeners,
// tasks, regions and physics world. Built from its scene data; ended by dropping it whole.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/actor.h"
#include "engine/scene_data.h"
#include "engine/script.h"

namespace eng {

class Engine;
class Graphics;
class Physics;

enum class Place { Front, Back };

class Scene {
  public:
    Scene(Engine& engine, SceneData data);
    ~Scene();

    Engine& engine() const { return *engine_; }
    int id() const { return data_.id; }
    const std::string& name() const { return data_.name; }
    const SceneData& data() const { return data_; }
    std::int64_t startMicros() const { return startMicros_; }
    // Milliseconds since the scene was built.
    double elapsedMs() const;

    // --- Actors
    ActorRef createActor(int typeId, double x, double y, Place place = Place::Front);
    ActorRef createActor(const std::string& typeName, double x, double y,
                         Place place = Place::Front);
    void recycle(const ActorRef& actor);
    void recycle(Actor& actor);
    // Live actors in creation order (a snapshot).
    std::vector<ActorRef> actors() const;
    std::vector<ActorRef> actorsOfType(int typeId) const;
    std::vector<ActorRef> actorsOfType(const std::string& typeName) const;
    std::vector<ActorRef> actorsOfGroup(int group) const;
    ActorRef firstOfType(int typeId) const;
    // The actor placed with this placement id.
    ActorRef placed(const std::string& placementId) const;
    void moveToLayer(Actor& actor, int layerId);
    int frontLayer() const;
    int backLayer() const;
    bool hasActorLayer(int layerId) const;

    // --- Scene-level scripts (scene behaviours and the scene sheet)
    Script* script(const std::string& name) const;
    Value getAttribute(const std::string& script, const std::string& attr) const;
    void setAttribute(const std::string& script, const std::string& attr, Value v);
    void sendEvent(const std::string& script, const std::string& event);
    void enableScript(const std::string& name, bool on);
    const std::vector<std::unique_ptr<Script>>& scripts() const { return scripts_; }

    // --- Regions
    const RegionData* region(int index) const;

    // --- Physics
    Physics& physics() { return *physics_; }
    ObjectPtr pinToGround(Actor& actor, double dx, double dy);
    ObjectPtr pin(Actor& actor, Actor& other, double dx, double dy);
    void releaseJoint(const ObjectPtr& joint);

    // --- Pictures attached to a layer until the scene ends
    ObjectPtr attachPicture(plat::ImagePtr image, int layerId, double x, double y);
    void setPictureOpacity(const ObjectPtr& picture, double opacity);

    // --- Introspection for tests
    size_t pendingTasks() const;

    // --- Engine side
    void build();  // builds layers, scripts, actors in the order the engine contract gives
    void deliverPointer(PointerPhase phase, double x, double y);
    void deliverKey(int code, bool pressed);
    void runTasks(std::int64_t nowMicros);
    void runFrameListeners();
    void advanceMotion(std::int64_t nowMicros, double dtSec);
    void draw(Graphics& g);
    void endOfFrame();  // frees recycled actors and drops their listeners
    bool ended() const { return ended_; }

  private:
    friend class Script;
    friend class Actor;
    friend class Physics;

    struct Owner {
        bool scene = true;
        ActorRef actor;
        bool alive() const { return scene || actor.live(); }
    };
    enum class InputKind { Mouse, Tap, Release, Region };
    struct InputListener {
        InputKind kind;
        Script* script;
        Owner owner;
        ActorRef target;  // Mouse
        int region = -1;  // Region
        std::function<void(MouseState)> fn;
        bool wasOver = false;
    };
    struct FrameListener {
        Script* script;
        Owner owner;
        std::function<void()> fn;
    };
    struct DrawListener {
        Script* script;
        Owner owner;
        int layer = -1;  // tied to a layer, or -1
        std::function<void(Graphics&)> fn;
    };
    struct KeyListener {
        Script* script;
        Owner owner;
        std::string control;
        std::function<void(bool)> fn;
    };
    struct Task {
        Owner owner;
        std::int64_t due;
        double periodMs;  // 0 for run-later
        std::uint64_t seq;
        std::function<void()> fn;
        Script* script;
    };
    struct Picture {
        plat::ImagePtr image;
        int layer;
        double x, y;
        std::shared_ptr<double> opacity;
    };
    struct CollisionListener {
        Script* script;
        ActorRef self;
        int otherType;
        std::function<void(Actor&)> fn;
    };

    Owner ownerOf(Script* s) const;
    static bool scriptActive(const Script* s, const Owner& o);
    std::shared_ptr<Actor> makeActor(const ActorType& type, double x, double y, int layer);
    void attachScripts(Actor& actor, const std::vector<BehaviourData>* placementBehaviours,
                       const std::vector<BehaviourData>* typeValues, const std::string& where);
    std::unique_ptr<Script> makeScript(const std::string& name, ScriptKind kind,
                                       const std::string& where);
    void bind(Script& s, const ActorRef& self);
    void applyValues(Script& s, const BehaviourData& data, const std::string& where);
    void runInit(Script& s);
    void addTask(Script* s, double ms, double period, std::function<void()> fn);
    void drawActor(Graphics& g, Actor& a);
    void indexDrawListeners();
    const std::vector<Actor*>& layerOrder(int layerId);
    void dropActorListeners();
    void deliverCollision(Actor& a, Actor& b);

    Engine* engine_;
    SceneData data_;
    std::int64_t startMicros_ = 0;
    bool ended_ = false;
    std::vector<std::unique_ptr<Script>> scripts_;   // scene behaviours in data order, then sheet
    std::vector<std::shared_ptr<Actor>> actors_;     // creation order, live only
    std::vector<std::shared_ptr<Actor>> graveyard_;  // recycled this frame
    std::vector<Picture> pictures_;
    std::vector<std::pair<std::string, ActorRef>> placements_;
    std::vector<InputListener> input_;
    std::vector<FrameListener> frame_;
    std::vector<DrawListener> draw_;
    // Actors' own drawing listeners (not tied to a layer) by script, in registration order, as
    // indices into draw_; rebuilt when draw_ grows or loses listeners.
    std::unordered_map<const Script*, std::vector<size_t>> drawByScript_;
    size_t drawIndexed_ = 0;
    // Each actor layer's live actors in drawing order, kept until an actor is created,
    // recycled or moved to a layer. A layer's list is taken whole as its drawing starts.
    std::unordered_map<int, std::shared_ptr<std::vector<Actor*>>> layerOrder_;
    bool layerOrderStale_ = true;
    // Per layer of the data: the background's picture entry and the drawer names, made once.
    std::vector<const ResourceMap::Entry*> backgroundPictures_;
    std::vector<std::string> backgroundDrawers_;
    bool backgroundsResolved_ = false;
    std::vector<KeyListener> keys_;
    std::vector<CollisionListener> collisions_;
    std::vector<Task> tasks_;
    std::uint64_t taskSeq_ = 0;
    std::uint64_t actorSeq_ = 0;
    std::unique_ptr<Physics> physics_;
    bool pointerDown_ = false;
};

}  // namespace eng
