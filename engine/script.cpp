/*
 * Keeps a script's attributes and custom events in name tables, and forwards its listener and task
 * registrations to the scene. An attribute slot points at a member Value of the script, so access
 * by name and the script's own code work on the same object. attr() and event() touch neither the
 * engine nor the scene and so can run in a constructor. The listener and task calls and game()
 * dereference pointers that are null until binding.
 */
#include "engine/script.h"

#include "engine/engine.h"
#include "engine/scene.h"

namespace eng {

namespace {
// Strips a single underscore, so "__A" becomes "_A".
std::string bare(const std::string& name) {
    return (!name.empty() && name[0] == '_') ? name.substr(1) : name;
}
}  // namespace

Script::AttrSlot* Script::findSlot(const std::string& name) {
    // The exact name is tried over the whole table first, so a script that registers both "_TXT"
    // and "TXT" can reach each by its own name. If a name is registered twice, the earlier slot is
    // found.
    for (auto& s : attrs_)
        if (s.name == name) return &s;
    std::string b = bare(name);
    for (auto& s : attrs_)
        if (s.name == b) return &s;
    return nullptr;
}

const Script::AttrSlot* Script::findSlot(const std::string& name) const {
    return const_cast<Script*>(this)->findSlot(name);
}

Value* Script::attribute(const std::string& name) {
    AttrSlot* s = findSlot(name);
    return s ? s->field : nullptr;
}

AttrKind Script::attributeKind(const std::string& name) const {
    const AttrSlot* s = findSlot(name);
    return s ? s->kind : AttrKind::Any;
}

bool Script::setAttribute(const std::string& name, Value v) {
    Value* f = attribute(name);
    if (!f) return false;
    *f = std::move(v);
    return true;
}

Value Script::getAttribute(const std::string& name) {
    Value* f = attribute(name);
    // An absent attribute and one that holds null look the same here; attribute() tells them
    // apart.
    return f ? *f : Value();
}

bool Script::hasEvent(const std::string& name) const {
    for (const auto& e : events_)
        if (e.first == name) return true;
    return false;
}

bool Script::runEvent(const std::string& name) {
    for (auto& e : events_) {
        if (e.first == name) {
            // With an engine, an exception from the handler is traced and the result is still
            // true, which means the event was found, not that it succeeded. Without an engine, the
            // exception reaches the caller. If a name is declared twice, just the first handler
            // runs.
            if (engine_) {
                auto fn = e.second;  // the handler may declare nothing new, but stay safe
                engine_->tracer().guarded(this, ("event " + name).c_str(), fn);
            } else {
                e.second();
            }
            return true;
        }
    }
    return false;
}

void Script::attr(const std::string& registeredName, Value& field, AttrKind kind, Value def) {
    // A null default becomes the empty value of its kind, so a Text attribute starts as "" and a
    // List can be appended to at once. Font, Actor and Any stay null.
    if (def.isNull()) {
        switch (kind) {
            case AttrKind::Text:
                def = "";
                break;
            case AttrKind::Number:
                def = 0;
                break;
            case AttrKind::Bool:
                def = false;
                break;
            case AttrKind::List:
                def = Value::newList();
                break;
            case AttrKind::Map:
                def = Value::newMap();
                break;
            default:
                break;
        }
    } else if (kind == AttrKind::List && def.isList()) {
        def = Value::newList(*def.list());  // every instance gets its own list
    }
    field = def;
    // The slot stores the field's address, so the field must stay in place for as long as the
    // script is used.
    attrs_.push_back({registeredName, &field, kind});
}

void Script::event(const std::string& name, std::function<void()> fn) {
    events_.emplace_back(name, std::move(fn));
}

Value& Script::game(const std::string& name) const {
    return engine_->game(name);
}

void Script::onFrame(std::function<void()> fn) {
    scene_->listeners().addFrame(this, std::move(fn));
}

void Script::onDraw(std::function<void(Graphics&)> fn) {
    // No layer is chosen here; -1 goes where onDrawLayer() passes its id.
    scene_->listeners().addDraw(this, -1, std::move(fn));
}

void Script::onDrawLayer(int layerId, std::function<void(Graphics&)> fn) {
    scene_->listeners().addDraw(this, layerId, std::move(fn));
}

void Script::onMouse(std::function<void(MouseState)> fn) {
    onMouseOver(self_, std::move(fn));
}

void Script::onMouseOver(const ActorRef& target, std::function<void(MouseState)> fn) {
    scene_->listeners().addMouse(this, target, std::move(fn));
}

void Script::onPress(std::function<void()> fn) {
    // Subscribes to the full mouse stream of the script's own actor and lets one state through;
    // onRelease() does the same for Released.
    onMouse([fn = std::move(fn)](MouseState state) {
        if (state == MouseState::Pressed) fn();
    });
}

void Script::onRelease(std::function<void()> fn) {
    onMouse([fn = std::move(fn)](MouseState state) {
        if (state == MouseState::Released) fn();
    });
}

void Script::onTap(std::function<void()> fn) {
    scene_->listeners().addTap(this, [fn](MouseState) { fn(); });
}

void Script::onReleaseAnywhere(std::function<void()> fn) {
    scene_->listeners().addRelease(this, [fn](MouseState) { fn(); });
}

void Script::onRegion(int regionIndex, std::function<void(MouseState)> fn) {
    if (!scene_->region(regionIndex)) return;  // a rule on no region does nothing
    scene_->listeners().addRegion(this, regionIndex, std::move(fn));
}

void Script::onKey(const std::string& control, std::function<void(bool)> fn) {
    scene_->listeners().addKey(this, control, std::move(fn));
}

void Script::onCollision(int otherType, std::function<void(Actor&)> fn) {
    scene_->listeners().addCollision(this, self_, otherType, std::move(fn));
}

void Script::after(double ms, std::function<void()> fn) {
    // The zero period keeps SceneTasks::run() from queuing the task again.
    scene_->tasks().add(this, ms, 0, std::move(fn));
}

void Script::every(double ms, std::function<void()> fn) {
    // The first call comes after one full interval, not at once. An interval of 0 runs a single
    // time, because run() requeues positive periods only.
    scene_->tasks().add(this, ms, ms, std::move(fn));
}

}  // namespace eng
