#pragma once
// The scene switch: the running scene, a switch request and its fades, the next scene's data
// read (and its pictures decoded) while the old scene fades out, and the build of the new
// scene when the fade-out ends. Each scene's drawn pictures are noted for its next visit.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/scene_data.h"
#include "platform/display_list.h"

namespace eng {

class Engine;

// A switch under way: accepted, fading out to `outColor`, then (the new scene built) fading in
// from `inColor`.
struct SceneSwitch {
    bool active = false;
    int targetId = 0;
    std::int64_t acceptedMicros = 0;
    double outSec = 0, inSec = 0;
    plat::Color outColor, inColor;
    bool fadingIn = false;
    std::int64_t builtMicros = 0;
};

class SceneSwitcher {
  public:
    explicit SceneSwitcher(Engine& engine) : engine_(engine) {}

    // Accepted when no switch is under way and the id is in the table; the first request wins.
    bool switchScene(int id, double outSec, double inSec, plat::Color outColor,
                     plat::Color inColor);
    // Builds a scene at once, without fades.
    bool enterScene(int id);
    // A switch whose fade-out has ended builds its scene and starts fading in.
    void completeSwitch();
    // A fade-in that has run its time ends the switch.
    void endFadeIn();
    // The fade's overlay above everything, while a switch is under way.
    void drawFade(plat::DisplayList& display) const;

    Scene* scene() const { return scene_.get(); }
    // Ends the running scene whole (the engine's own end).
    void endScene() { scene_.reset(); }
    const SceneSwitch& state() const { return switch_; }
    // In-memory scene data; takes precedence over assets/data/scenes/<id>.json.
    void setSceneData(int id, std::string json) { sceneJson_[id] = std::move(json); }

  private:
    void buildScene(int id);
    // The scene's data file (or the in-memory data), parsed; its problems go to `errors`, and
    // `missing` says when there is no file.
    SceneData readSceneData(int id, std::vector<std::string>& errors, std::string& missing);
    // The pictures a scene is known to draw: its backgrounds, its placed actors' default looks,
    // and whatever it drew on earlier visits.
    std::set<std::string> picturesOf(const SceneData& data) const;

    Engine& engine_;
    std::unique_ptr<Scene> scene_;
    SceneSwitch switch_;
    std::map<int, std::string> sceneJson_;
    // The next scene's data, read when its switch was accepted, with the problems found.
    struct NextScene {
        int id = 0;
        SceneData data;
        std::vector<std::string> errors;
        std::string missing;
    };
    std::optional<NextScene> next_;
    std::map<int, std::set<std::string>> drawnIn_;  // pictures each scene drew, by scene id
};

}  // namespace eng
