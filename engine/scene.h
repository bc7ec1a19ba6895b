#pragma once
// The running scene: its layers, actors in creation order, scene-level scripts, regions and
// physics world. Built from its scene data (its scripts and placed actors are made here);
// ended by dropping it whole. It owns units of its own for the rest:
//   scene_listeners.h  frame, drawing, pointer, key and collision listeners, and their delivery
//   scene_tasks.h      the scripts' run-later and periodic tasks
//   scene_drawing.h    layers back to front: backgrounds, attached pictures, actors in drawing
//                      order (none wholly off the stage), the listeners' drawing
//   script_owner.h     who a listener or task belongs to
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/actor.h"
#include "engine/scene_data.h"
#include "engine/scene_drawing.h"
#include "engine/scene_listeners.h"
#include "engine/scene_tasks.h"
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

    // --- Its parts: what its scripts registered and scheduled, and its drawing
    SceneListeners& listeners() { return listeners_; }
    SceneTasks& tasks() { return tasks_; }
    const SceneTasks& tasks() const { return tasks_; }
    SceneDrawing& drawing() { return drawing_; }

    // --- Engine side
    void build();  // builds layers, scripts, actors in the order the engine contract gives
    void advanceMotion(std::int64_t nowMicros, double dtSec);
    void endOfFrame();  // frees recycled actors and drops their listeners
    bool ended() const { return ended_; }
    // Still the engine's running scene: a handler may have ended it or switched away, and then
    // the rest of a delivery is dropped.
    bool running() const;

  private:
    friend class Actor;
    friend class Physics;

    std::shared_ptr<Actor> makeActor(const ActorType& type, double x, double y, int layer);
    void attachScripts(Actor& actor, const std::vector<BehaviourData>* placementBehaviours,
                       const std::vector<BehaviourData>* typeValues, const std::string& where);
    std::unique_ptr<Script> makeScript(const std::string& name, ScriptKind kind,
                                       const std::string& where);
    void bind(Script& s, const ActorRef& self);
    void applyValues(Script& s, const BehaviourData& data, const std::string& where);
    void runInit(Script& s);

    Engine* engine_;
    SceneData data_;
    std::int64_t startMicros_ = 0;
    bool ended_ = false;
    std::vector<std::unique_ptr<Script>> scripts_;   // scene behaviours in data order, then sheet
    std::vector<std::shared_ptr<Actor>> actors_;     // creation order, live only
    std::vector<std::shared_ptr<Actor>> graveyard_;  // recycled this frame
    std::vector<std::pair<std::string, ActorRef>> placements_;
    SceneListeners listeners_;
    SceneDrawing drawing_;
    SceneTasks tasks_;
    std::uint64_t actorSeq_ = 0;
    std::unique_ptr<Physics> physics_;
};

}  // namespace eng
