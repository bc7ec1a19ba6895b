#pragma once
// A scene's listener lists: what its scripts register for frames, drawing, the pointer, keys
// and collisions, in registration order, and the delivery of each. A handler runs behind the
// engine's catch boundary and sees a snapshot of its list, so what it registers waits for the
// next delivery; a listener goes with its owner.
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/pointer_protocol.h"
#include "engine/scene_host.h"
#include "engine/script_owner.h"

namespace eng {

class Actor;
class Graphics;
class Scene;
class Script;

class SceneListeners {
  public:
    SceneListeners(Scene& scene, SceneHost& host) : scene_(scene), host_(host) {}

    // --- Registration
    void addFrame(Script* s, std::function<void()> fn);
    // Tied to a layer, or (-1) the actor's own drawing, or the scene's over everything.
    void addDraw(Script* s, int layerId, std::function<void(Graphics&)> fn);
    // The pointer on `target`: entering and leaving it, pressed and released on it.
    void addMouse(Script* s, const ActorRef& target, std::function<void(MouseState)> fn);
    // A press anywhere; a release anywhere.
    void addTap(Script* s, std::function<void(MouseState)> fn);
    void addRelease(Script* s, std::function<void(MouseState)> fn);
    // A press or release inside the scene's region `region`.
    void addRegion(Script* s, int region, std::function<void(MouseState)> fn);
    void addKey(Script* s, const std::string& control, std::function<void(bool)> fn);
    // `self` touching an actor of type `otherType`.
    void addCollision(Script* s, const ActorRef& self, int otherType,
                      std::function<void(Actor&)> fn);

    // --- Delivery
    void deliverPointer(PointerPhase phase, double x, double y);
    void deliverKey(int code, bool pressed);
    void runFrame();
    void deliverCollision(Actor& a, Actor& b);
    // The actor's own drawing listeners: its sheet's, then its behaviours' in attachment order;
    // they stop when one of them recycles it.
    void drawActor(Graphics& g, Actor& a);
    // The listeners tied to a layer, as that layer is drawn.
    void drawLayer(Graphics& g, int layerId);
    // The scene's own drawing, over everything.
    void drawScene(Graphics& g);

    // Drops the listeners whose owner has gone.
    void dropDead();

  private:
    enum class InputKind { Mouse, Tap, Release, Region };
    struct InputListener {
        InputKind kind;
        Script* script;
        ScriptOwner owner;
        ActorRef target;  // Mouse
        int region = -1;  // Region
        std::function<void(MouseState)> fn;
        bool wasOver = false;
    };
    struct FrameListener {
        Script* script;
        ScriptOwner owner;
        std::function<void()> fn;
    };
    struct DrawListener {
        Script* script;
        ScriptOwner owner;
        int layer = -1;  // tied to a layer, or -1
        std::function<void(Graphics&)> fn;
    };
    struct KeyListener {
        Script* script;
        ScriptOwner owner;
        std::string control;
        std::function<void(bool)> fn;
    };
    struct CollisionListener {
        Script* script;
        ActorRef self;
        int otherType;
        std::function<void(Actor&)> fn;
    };

    void indexDrawListeners();
    // Runs the layer or scene listeners at `indexed` (null: none), then those registered since
    // the index was made, of those the ones `mine` says belong here.
    void drawStageListeners(Graphics& g, const std::vector<size_t>* indexed,
                            const std::function<bool(const DrawListener&)>& mine);

    Scene& scene_;  // its regions, and whether it still runs
    SceneHost& host_;
    std::vector<InputListener> input_;
    std::vector<FrameListener> frame_;
    std::vector<DrawListener> draw_;
    // Indices into draw_, in registration order, of the actors' own drawing listeners by
    // script, the layers' listeners by layer, and the scene's; rebuilt when draw_ grows or
    // loses listeners, so a frame looks only at the listeners of what it draws.
    std::unordered_map<const Script*, std::vector<size_t>> drawByScript_;
    std::unordered_map<int, std::vector<size_t>> drawByLayer_;
    std::vector<size_t> sceneDraws_;
    size_t drawIndexed_ = 0;
    std::vector<KeyListener> keys_;
    std::vector<CollisionListener> collisions_;
};

}  // namespace eng
