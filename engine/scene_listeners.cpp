/*
 * Keeps the functions that scripts register and calls them when a frame, pointer event, key,
 * collision or drawing pass comes. Handlers may register more listeners, recycle actors or end the
 * scene, so the input, frame and collision deliveries walk a copy of their list and test again
 * before each call whether it still applies. Drawing instead goes through indices into draw_,
 * sorted by script, layer or scene and rebuilt when the list's size no longer matches
 * drawIndexed_. Calls go through the tracer's guarded(), and dropDead() removes entries whose
 * owner or actor has gone.
 */
#include "engine/scene_listeners.h"

#include <algorithm>

#include "engine/graphics.h"
#include "engine/scene.h"
#include "engine/stage_input.h"
#include "engine/tracer.h"

namespace eng {

// ---------------------------------------------------------------- registration

void SceneListeners::addFrame(Script* s, std::function<void()> fn) {
    frame_.push_back({s, ownerOf(s), std::move(fn)});
}

void SceneListeners::addDraw(Script* s, int layerId, std::function<void(Graphics&)> fn) {
    draw_.push_back({s, ownerOf(s), layerId, std::move(fn)});
}

void SceneListeners::addMouse(Script* s, const ActorRef& target,
                              std::function<void(MouseState)> fn) {
    // wasOver starts from where the pointer is now, so a listener added under a resting pointer
    // gets no Entered for it; its first change is Left.
    InputListener l{InputKind::Mouse, s, ownerOf(s), target, -1, std::move(fn), false};
    const StageInput& input = host_.input();
    if (Actor* a = target.get()) l.wasOver = a->hits(input.pointerX(), input.pointerY());
    input_.push_back(std::move(l));
}

void SceneListeners::addTap(Script* s, std::function<void(MouseState)> fn) {
    input_.push_back({InputKind::Tap, s, ownerOf(s), {}, -1, std::move(fn), false});
}

void SceneListeners::addRelease(Script* s, std::function<void(MouseState)> fn) {
    input_.push_back({InputKind::Release, s, ownerOf(s), {}, -1, std::move(fn), false});
}

void SceneListeners::addRegion(Script* s, int region, std::function<void(MouseState)> fn) {
    input_.push_back({InputKind::Region, s, ownerOf(s), {}, region, std::move(fn), false});
}

void SceneListeners::addKey(Script* s, const std::string& control, std::function<void(bool)> fn) {
    keys_.push_back({s, ownerOf(s), control, std::move(fn)});
}

void SceneListeners::addCollision(Script* s, const ActorRef& self, int otherType,
                                  std::function<void(Actor&)> fn) {
    // No owner is stored here: dropDead() keeps a collision listener for as long as its `self`
    // actor is live.
    collisions_.push_back({s, self, otherType, std::move(fn)});
}

void SceneListeners::dropDead() {
    auto dead = [](const auto& l) { return !l.owner.alive(); };
    std::erase_if(frame_, dead);
    // The size alone can't reveal a removal: with five listeners, dropping two and adding two
    // gives five again, with stale indices. No real size equals size_t(-1), so this forces a
    // rebuild.
    if (std::erase_if(draw_, dead) > 0) drawIndexed_ = size_t(-1);
    std::erase_if(keys_, dead);
    std::erase_if(input_, dead);
    std::erase_if(collisions_, [](const CollisionListener& c) { return !c.self.live(); });
}

// ---------------------------------------------------------------- input

void SceneListeners::deliverPointer(PointerPhase phase, double px, double py) {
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
                const RegionData* r = scene_.region(l.region);
                bool inside = r && r->contains(px, py);
                if ((down || up) && inside) hits.push_back({i, pressOrRelease});
                break;
            }
            case InputKind::Mouse: {
                Actor* a = l.target.get();
                bool over = a && a->hits(px, py);
                // wasOver is read and written in input_, as the snapshot is thrown away after this
                // delivery. No handler runs in this loop, so index i means the same listener in
                // both lists. A press that lands on a target the pointer was not over yields
                // Entered, then Pressed.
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
        if (!scene_.running()) return;
        InputListener& l = snapshot[h.index];
        if (!scriptActive(l.script, l.owner)) continue;
        // An earlier handler may have recycled the target after the hits were fixed. This also
        // drops the Left recorded above for a target that was already gone.
        if (l.kind == InputKind::Mouse && !l.target.live()) continue;
        MouseState state = h.state;
        auto fn = l.fn;
        host_.tracer().guarded(l.script, "mouse", [&] { fn(state); });
    }
}

void SceneListeners::deliverKey(int code, bool pressed) {
    // One code may belong to several controls: if both "jump" and "fire" list it, listeners of
    // either name run, each once. A code in no control ends the delivery before the list is
    // copied.
    std::vector<std::string> names;
    for (const auto& c : host_.controls())
        if (std::find(c.codes.begin(), c.codes.end(), code) != c.codes.end())
            names.push_back(c.name);
    if (names.empty()) return;
    std::vector<KeyListener> snapshot = keys_;
    for (auto& k : snapshot) {
        if (!scene_.running()) return;
        if (std::find(names.begin(), names.end(), k.control) == names.end()) continue;
        if (!scriptActive(k.script, k.owner)) continue;
        host_.tracer().guarded(k.script, "key", [&] { k.fn(pressed); });
    }
}

// ---------------------------------------------------------------- frames and collisions

void SceneListeners::runFrame() {
    // Scene level first, then actors in creation order, each actor's scripts in attachment order.
    std::vector<FrameListener> snapshot = frame_;
    // Pairs compare by creation order, then by script position: the third script of an actor with
    // creation order 7 ranks {7, 2}. A listener whose actor has gone gets the largest first value
    // and sorts last.
    auto rank = [&](const FrameListener& l) -> std::pair<std::uint64_t, size_t> {
        if (l.owner.scene) return {0, 0};
        Actor* a = l.owner.actor.get();
        if (!a) return {~0ull, 0};
        size_t idx = 0;
        for (size_t i = 0; i < a->scripts().size(); ++i)
            if (a->scripts()[i].get() == l.script) idx = i;
        return {a->creationOrder(), idx};
    };
    // Stability keeps several listeners of one script in registration order, since their ranks are
    // equal.
    std::stable_sort(
        snapshot.begin(), snapshot.end(),
        [&](const FrameListener& a, const FrameListener& b) { return rank(a) < rank(b); });
    for (auto& l : snapshot) {
        if (!scene_.running()) return;
        if (!scriptActive(l.script, l.owner)) continue;
        host_.tracer().guarded(l.script, "frame", l.fn);
    }
}

void SceneListeners::deliverCollision(Actor& a, Actor& b) {
    if (!a.live() || !b.live()) return;
    // These references keep both actors in memory until the loop ends, so `a` and `b` stay valid
    // even when a handler recycles one.
    auto ka = a.shared_from_this(), kb = b.shared_from_this();
    std::vector<CollisionListener> snapshot = collisions_;
    for (auto& c : snapshot) {
        if (!a.live() || !b.live()) return;  // recycled earlier in this delivery
        Actor* self = c.self.get();
        if (!self) continue;
        // The listener's actor may be either side of the pair. With `a` of type 3 and `b` of type
        // 5, a listener on `b` for type 3 is called with `a`.
        Actor* other = self == &a ? &b : self == &b ? &a : nullptr;
        if (!other || other->typeId() != c.otherType) continue;
        // A collision listener may have no script; it then runs without the enabled test.
        if (c.script && !c.script->enabled()) continue;
        host_.tracer().guarded(c.script, "collision", [&] { c.fn(*other); });
    }
}

// ---------------------------------------------------------------- drawing

void SceneListeners::indexDrawListeners() {
    if (drawIndexed_ == draw_.size()) return;
    drawByScript_.clear();
    drawByLayer_.clear();
    sceneDraws_.clear();
    for (size_t i = 0; i < draw_.size(); ++i) {
        const DrawListener& l = draw_[i];
        // The layer is tested before the owner, so a listener that an actor's script ties to a
        // layer draws with that layer and not with the actor.
        if (l.layer >= 0)
            drawByLayer_[l.layer].push_back(i);
        else if (l.owner.scene)
            sceneDraws_.push_back(i);
        else
            drawByScript_[l.script].push_back(i);
    }
    drawIndexed_ = draw_.size();
}

void SceneListeners::drawActor(Graphics& g, Actor& a) {
    indexDrawListeners();
    for (const auto& s : a.scripts()) {
        auto found = drawByScript_.find(s.get());
        if (found == drawByScript_.end()) continue;
        // Listeners registered meanwhile start next frame; the index stays as it is till then.
        for (size_t i : found->second) {
            // The indices date from before any handler ran, so the bound is checked in case draw_
            // has shrunk since.
            if (i >= draw_.size() || !scriptActive(draw_[i].script, draw_[i].owner)) continue;
            DrawListener l = draw_[i];  // a listener may register another, moving draw_
            g.beginDrawer(a.x(), a.y(), plat::Drawer{a.typeId(), l.script->name()});
            host_.tracer().guarded(l.script, "draw", [&] { l.fn(g); });
            // Once the actor is recycled, its remaining listeners and scripts are passed over.
            if (!a.live()) return;
        }
    }
}

void SceneListeners::drawStageListeners(Graphics& g, const std::vector<size_t>* indexed,
                                        const std::function<bool(const DrawListener&)>& mine) {
    auto draw = [&](size_t i) {
        // Indexed entries already fit `mine`; the test matters for late ones, which may belong to
        // another layer, an actor or the scene.
        if (!mine(draw_[i]) || !scriptActive(draw_[i].script, draw_[i].owner)) return;
        DrawListener l = draw_[i];  // a listener may register another, moving draw_
        g.beginDrawer(0, 0, plat::Drawer{-1, l.script->name()});
        host_.tracer().guarded(l.script, "draw", [&] { l.fn(g); });
    };
    // The indexed ones, then any registered while they drew, which draw in this frame too.
    const size_t end = draw_.size();
    if (indexed)
        for (size_t i : *indexed) draw(i);
    // The size is read anew each round, so a listener added by a late listener is reached too. If
    // draw_ held four entries at the start and one adds a fifth, index 4 is tried here.
    for (size_t i = end; i < draw_.size(); ++i) draw(i);
}

void SceneListeners::drawLayer(Graphics& g, int layerId) {
    indexDrawListeners();
    auto found = drawByLayer_.find(layerId);
    drawStageListeners(g, found == drawByLayer_.end() ? nullptr : &found->second,
                       [layerId](const DrawListener& l) { return l.layer == layerId; });
}

void SceneListeners::drawScene(Graphics& g) {
    indexDrawListeners();
    // This condition must match the sorting in indexDrawListeners(), or a late listener would draw
    // in one pass now and in another once indexed.
    drawStageListeners(g, &sceneDraws_,
                       [](const DrawListener& l) { return l.owner.scene && l.layer < 0; });
}

}  // namespace eng
