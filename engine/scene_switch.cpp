#include "engine/scene_switch.h"

#include <algorithm>

namespace eng {

bool SceneSwitcher::switchScene(int id, double outSec, double inSec, plat::Color outColor,
                                plat::Color inColor) {
    if (switch_.active && !switch_.fadingIn) return false;  // the first request wins
    if (!host_.sceneName(id)) {
        tracer_.trace("switch: scene " + std::to_string(id) +
                      " is not in the scene table; ignored");
        return false;
    }
    switch_ = SwitchUnderWay{};
    switch_.active = true;
    switch_.targetId = id;
    switch_.acceptedMicros = host_.nowMicros();
    switch_.outSec = std::max(0.0, outSec);
    switch_.inSec = std::max(0.0, inSec);
    switch_.outColor = outColor;
    switch_.inColor = inColor;
    // The next scene's data are read now, and its pictures decoded on the worker while this
    // scene fades out, so the frame that builds it does not pay for them; a runtime that
    // decodes pictures only when their pixels are read has nothing to do ahead.
    NextScene next;
    next.id = id;
    next.data = readSceneData(id, next.errors, next.missing);
    if (!platform_.decodesOnRead()) resources_.prefetch(picturesOf(next.data));
    next_ = std::move(next);
    return true;
}

bool SceneSwitcher::switchScene(const std::string& name, double outSec, double inSec) {
    auto id = host_.sceneId(name);
    if (!id) {
        tracer_.trace("switch: no scene named \"" + name + "\"; ignored");
        return false;
    }
    return switchScene(*id, outSec, inSec);
}

bool SceneSwitcher::enterScene(int id) {
    if (!host_.sceneName(id)) {
        tracer_.trace("enter: scene " + std::to_string(id) + " is not in the scene table");
        return false;
    }
    switch_ = SwitchUnderWay{};
    buildScene(id);
    return true;
}

SceneData SceneSwitcher::readSceneData(int id, std::vector<std::string>& errors,
                                       std::string& missing) {
    std::string file = "assets/data/scenes/" + std::to_string(id) + ".json";
    std::string json;
    if (auto it = sceneJson_.find(id); it != sceneJson_.end()) {
        json = it->second;
    } else if (auto text = platform_.readText(file)) {
        json = *text;
    } else {
        missing = file + " is missing; the scene starts empty";
        json = "{}";
    }
    SceneData data = SceneData::parse(json, file, errors);
    data.id = id;
    return data;
}

std::set<std::string> SceneSwitcher::picturesOf(const SceneData& data) const {
    std::set<std::string> keys;
    for (const LayerData& layer : data.layers)
        if (layer.isBackground && !layer.hidden)
            keys.insert(std::to_string(layer.backgroundId) + "-0.png");
    for (const PlacedActorData& placed : data.actors) {
        const ActorType* type = placed.type.isNumber()
                                    ? resourceData_.type(boundedInt(placed.type.number()))
                                    : resourceData_.type(placed.type.text());
        // The default look; other animations it shows were noted on earlier visits.
        if (!type || !type->sprite || type->sprite->animations.empty()) continue;
        keys.insert(type->sprite->animations.front().key);
    }
    if (auto it = drawnIn_.find(data.id); it != drawnIn_.end())
        keys.insert(it->second.begin(), it->second.end());
    return keys;
}

void SceneSwitcher::buildScene(int id) {
    // The last value of the loading bar is shown before the first scene replaces it.
    if (!scene_) host_.beforeFirstScene();
    if (scene_) {
        std::set<std::string> drawn = resources_.takeUsed();
        drawnIn_[scene_->id()].insert(drawn.begin(), drawn.end());
    }
    scene_.reset();  // the old scene ends whole: actors, scripts, listeners, tasks
    NextScene next;
    if (next_ && next_->id == id) {
        next = std::move(*next_);
    } else {
        next.id = id;
        next.data = readSceneData(id, next.errors, next.missing);
    }
    next_.reset();
    // Only the pictures the new scene draws stay decoded; what the worker decoded for it
    // joins them.
    resources_.finishPrefetch();
    resources_.keepDecodedOnly(picturesOf(next.data), sparePictureBytes);
    resources_.takeUsed();  // the new scene's record starts empty
    if (!next.missing.empty()) tracer_.trace(next.missing);
    for (const auto& e : next.errors) tracer_.reportDataError(e);
    SceneData data = std::move(next.data);
    data.name = host_.sceneName(id).value_or("");
    tracer_.trace("scene start: " + std::to_string(id) + " " + data.name);
    scene_ = host_.makeScene(std::move(data));
    scene_->build();
}

void SceneSwitcher::completeSwitch() {
    if (!switch_.active || switch_.fadingIn) return;
    const std::int64_t now = host_.nowMicros();
    if (now < switch_.acceptedMicros + boundedMicros(switch_.outSec * 1e6)) return;
    buildScene(switch_.targetId);
    switch_.fadingIn = true;
    switch_.builtMicros = now;
}

void SceneSwitcher::endFadeIn() {
    if (switch_.active && switch_.fadingIn &&
        host_.nowMicros() >= switch_.builtMicros + boundedMicros(switch_.inSec * 1e6))
        switch_.active = false;
}

void SceneSwitcher::drawFade(plat::DisplayList& display) const {
    if (!switch_.active) return;
    const std::int64_t now = host_.nowMicros();
    double o = 0;
    plat::Color c;
    if (!switch_.fadingIn) {
        double el = double(now - switch_.acceptedMicros) / 1e6;
        o = switch_.outSec > 0 ? std::min(1.0, el / switch_.outSec) : 1.0;
        c = switch_.outColor;
    } else {
        double el = double(now - switch_.builtMicros) / 1e6;
        o = switch_.inSec > 0 ? std::max(0.0, 1.0 - el / switch_.inSec) : 0.0;
        c = switch_.inColor;
    }
    if (o > 0) {
        display.items.push_back(
            {plat::Drawer{-1, "fade"}, plat::makeShape(plat::Shape::Rect, 0, 0, plat::kStageWidth,
                                                       plat::kStageHeight, c, {.opacity = o})});
    }
}

}  // namespace eng
