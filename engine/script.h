#pragma once
// Base of every scene sheet, actor sheet and behaviour. A script declares its attributes (by
// registered name, with defaults) and custom events in its constructor; the engine binds it to
// its scene (and actor), applies scene-data values, then calls init(), where the script
// registers its listeners. The engine skips every listener of a disabled script.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/pointer_protocol.h"
#include "engine/value.h"
#include "platform/display_list.h"

namespace eng {

class Engine;
class Scene;
class Actor;
class Graphics;

enum class AttrKind { Text, Number, Bool, List, Map, Font, Actor, Any };

enum class ScriptKind { SceneSheet, ActorSheet, Behaviour };

class Script {
  public:
    virtual ~Script() = default;
    // Registers listeners and sets up; runs whether or not the script is enabled.
    virtual void init() {}

    const std::string& name() const { return name_; }
    ScriptKind kind() const { return kind_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    // Attributes by registered name; "_TXT" also finds "TXT". Null when absent.
    Value* attribute(const std::string& name);
    AttrKind attributeKind(const std::string& name) const;
    bool setAttribute(const std::string& name, Value v);
    Value getAttribute(const std::string& name);
    // Runs a custom event; false when the script has none by that name.
    bool runEvent(const std::string& name);
    bool hasEvent(const std::string& name) const;

    // Context, valid from binding on.
    Engine& engine() const { return *engine_; }
    Scene& scene() const { return *scene_; }
    // The actor this script belongs to (unset for scene-level scripts).
    const ActorRef& self() const { return self_; }
    Actor* actor() const { return self_.get(); }

  protected:
    // Declares an attribute bound to a member Value; `field` is set to the default.
    void attr(const std::string& registeredName, Value& field, AttrKind kind, Value def = {});
    void event(const std::string& name, std::function<void()> fn);

    // Game attributes.
    Value& game(const std::string& name) const;

    // Listeners; each belongs to this script (its enabled flag) and its owner (its actor or
    // the scene), and is dropped with them.
    void onFrame(std::function<void()> fn);
    void onDraw(std::function<void(Graphics&)> fn);
    void onDrawLayer(int layerId, std::function<void(Graphics&)> fn);
    // Mouse on this script's own actor, or on another actor: every MouseState.
    void onMouse(std::function<void(MouseState state)> fn);
    void onMouseOver(const ActorRef& target, std::function<void(MouseState state)> fn);
    // A press on this script's own actor, and a release on it (wherever the press began): the
    // Pressed and Released states of onMouse.
    void onPress(std::function<void()> fn);
    void onRelease(std::function<void()> fn);
    // A press anywhere, and a release anywhere.
    void onTap(std::function<void()> fn);
    void onReleaseAnywhere(std::function<void()> fn);
    // A press (Pressed) or release (Released) inside a region of the scene.
    void onRegion(int regionIndex, std::function<void(MouseState state)> fn);
    void onKey(const std::string& control, std::function<void(bool pressed)> fn);
    void onCollision(int otherType, std::function<void(Actor& other)> fn);

    // Tasks owned by this script's owner.
    void after(double ms, std::function<void()> fn);
    void every(double ms, std::function<void()> fn);

  private:
    friend class Scene;  // binds it to its scene and actor
    struct AttrSlot {
        std::string name;
        Value* field;
        AttrKind kind;
    };
    AttrSlot* findSlot(const std::string& name);
    const AttrSlot* findSlot(const std::string& name) const;

    std::string name_;
    ScriptKind kind_ = ScriptKind::Behaviour;
    bool enabled_ = true;
    Engine* engine_ = nullptr;
    Scene* scene_ = nullptr;
    ActorRef self_;
    std::vector<AttrSlot> attrs_;
    std::vector<std::pair<std::string, std::function<void()>>> events_;
};

}  // namespace eng
