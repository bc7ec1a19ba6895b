#pragma once
// The scene switch: the running scene, a switch request and its fades, the next scene's data
// read (and its pictures decoded) while the old scene fades out, and the build of the new
// scene when the fade-out ends. Each scene's drawn pictures are noted for its next visit.
// It reads scene files from the platform and keeps pictures decoded in the resource map; what
// else it needs of the engine, its host gives it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/resource_data.h"
#include "engine/resource_map.h"
#include "engine/scene.h"
#include "engine/scene_data.h"
#include "engine/tracer.h"
#include "platform/display_list.h"
#include "platform/platform.h"

namespace eng {

// What the switch needs of the engine that owns it: the scene table, the frame clock, a new
// scene for its data, and the loading screen's last word before the first scene replaces it.
class SwitchHost {
  public:
    virtual std::optional<std::string> sceneName(int id) const = 0;
    virtual std::optional<int> sceneId(const std::string& name) const = 0;
    virtual std::int64_t nowMicros() const = 0;
    // A scene of these data, not yet built.
    virtual std::unique_ptr<Scene> makeScene(SceneData data) = 0;
    // Called as the first scene is about to be built, with none running.
    virtual void beforeFirstScene() = 0;

  protected:
    ~SwitchHost() = default;
};

// A switch under way: accepted, fading out to `outColor`, then (the new scene built) fading in
// from `inColor`.
struct SwitchUnderWay {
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
    SceneSwitcher(SwitchHost& host, plat::Platform& platform, ResourceMap& resources,
                  const ResourceData& resourceData, Tracer& tracer)
        : host_(host),
          platform_(platform),
          resources_(resources),
          resourceData_(resourceData),
          tracer_(tracer) {}

    // Accepted when no switch is under way and the id is in the table; the first request wins.
    bool switchScene(int id, double outSec, double inSec, plat::Color outColor = {},
                     plat::Color inColor = {});
    // The same by the scene's name; an unknown name is traced and refused.
    bool switchScene(const std::string& name, double outSec, double inSec);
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
    const SwitchUnderWay& state() const { return switch_; }
    bool switching() const { return switch_.active; }
    // In-memory scene data; takes precedence over assets/data/scenes/<id>.json.
    void setSceneData(int id, std::string json) { sceneJson_[id] = std::move(json); }

    // Decoded pictures a switch may keep beyond what the new scene draws, latest drawn first,
    // so going back and forth between two scenes does not decode them again.
    size_t sparePictureBytes = 0;

  private:
    void buildScene(int id);
    // The scene's data file (or the in-memory data), parsed; its problems go to `errors`, and
    // `missing` says when there is no file.
    SceneData readSceneData(int id, std::vector<std::string>& errors, std::string& missing);
    // The pictures a scene is known to draw: its backgrounds, its placed actors' default looks,
    // and whatever it drew on earlier visits.
    std::set<std::string> picturesOf(const SceneData& data) const;

    SwitchHost& host_;
    plat::Platform& platform_;
    ResourceMap& resources_;
    const ResourceData& resourceData_;
    Tracer& tracer_;
    std::unique_ptr<Scene> scene_;
    SwitchUnderWay switch_;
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
