#pragma once
// The engine: owns the game attributes and the save slot, the resource map and data, the
// loading screen, pictures, text and sound by name, the controls, the scene table, the
// run-global store, the random generator, and the frame loop. One Engine per run; nothing
// mutable lives at namespace scope. It owns parts of its own and hands them out, each given
// only what it uses:
//   switcher()  scene_switch.h: the running scene, a switch and its fades, the next scene read
//               ahead (the platform, the resource map and data, the trace; the scene table,
//               the clock and new scenes through SwitchHost)
//   input()     stage_input.h: the frame's input phase, pointer polling, stage clicks (the
//               platform, the running scene through the switch, the trace)
//   fonts()     font_book.h: fonts by id, the default font, letter spacing, missing glyphs
//               (the resource map, the trace)
//   tracer()    tracer.h: the trace log, the scripts' catch boundary, the data faults found
// A running scene's own parts reach the engine through SceneHost alone.
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/code_place.h"
#include "engine/font_book.h"
#include "engine/game_attributes.h"
#include "engine/resource_data.h"
#include "engine/resource_map.h"
#include "engine/save_writer.h"
#include "engine/scene.h"
#include "engine/scene_host.h"
#include "engine/scene_switch.h"
#include "engine/script_registry.h"
#include "engine/stage_input.h"
#include "engine/tracer.h"
#include "platform/display_list.h"
#include "platform/platform.h"

namespace eng {

class Engine final : public SceneHost, private SwitchHost {
  public:
    // `schema`: the game's attributes with their kinds and start values; `defaultFont`: the font
    // id that font(-1) stands for (-1: none).
    explicit Engine(plat::Platform& platform, AttributeSchema schema = {}, int defaultFont = -1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    plat::Platform& platform() { return platform_; }
    ScriptRegistry& scripts() { return registry_; }
    GameAttributes& attributes() { return attributes_; }
    Value& game(const std::string& name) { return attributes_.ref(name); }

    // --- Save slot
    // Saves as play does: turns the game attributes into the slot's text now and hands it to
    // the writer thread, which replaces the slot atomically; the frame does not wait for the
    // disk. A write that fails is traced in a later frame (or by waitForSaves) and leaves the old
    // slot whole. The game's one way to save.
    void save();
    // Saves at once on this thread, after every pending save (tests); false, traced, when
    // nothing was written.
    bool saveNow();
    // Reads the slot back with kinds checked once every pending save is written; false when
    // nothing was loaded (a failure is traced).
    bool load();
    // Returns once every save handed over so far is on disk (or has failed, traced). Whatever
    // reads the slot, quits or unloads the game waits here first; the destructor does too.
    void waitForSaves();
    // On the simulated clock a run must replay line for line: saves are held until
    // waitForSaves, which a scripted run calls before each state line, so which saves coalesce,
    // and where a failure's line lands (one a failed write), depends on the script alone.
    void holdSaves() { saves_.hold(true); }

    // --- Its parts
    SceneSwitcher& switcher() { return switcher_; }
    const SceneSwitcher& switcher() const { return switcher_; }
    StageInput& input() { return input_; }
    const StageInput& input() const override { return input_; }
    FontBook& fonts() { return fonts_; }
    Tracer& tracer() override { return tracer_; }

    // --- Resources
    ResourceMap& resourceMap() override { return resourceMap_; }
    const ResourceData& resourceData() const override { return resourceData_; }
    // Reads assets/data/resources.json; problems are traced.
    void loadResourceData();
    // The same in two steps: the file is read at once and parsed on a thread of its own while
    // the caller goes on (the start-up reads the pictures meanwhile, which need none of it);
    // finishResourceData() waits for the parse, keeps its result and traces its problems.
    void beginResourceData();
    void finishResourceData();
    // Loading progress as a whole percentage. While no scene exists, a new value shows the
    // loading screen on the platform (presses on it are delivered first), at most every 50 ms;
    // the last one is shown before the first scene.
    void reportProgress(int percent);
    const std::vector<int>& progressReports() const { return progress_; }
    // Pictures by name from assets/data/ (a missing one is a 1x1 transparent picture).
    plat::ImagePtr loadPicture(const std::string& name);

    // --- Text assets under assets/data/
    // Whole file, every line end turned into one CR, BOM dropped; "" when missing or when the
    // name is not a plain file name (logged).
    std::string readText(const std::string& name);

    // --- Sound by id
    void playSound(int id);
    void loopSound(int id);
    void stopAllSounds();
    void setVolume(double v);
    double volume() const { return volume_; }

    // --- Controls
    void defineControl(const std::string& name, std::vector<int> codes);
    const std::vector<Control>& controls() const override { return controls_; }

    // --- Scene table
    void addScene(int id, const std::string& name);
    std::optional<std::string> sceneName(int id) const override;
    std::optional<int> sceneId(const std::string& name) const override;
    const std::vector<std::pair<int, std::string>>& sceneTable() const { return sceneTable_; }

    // --- Time
    // Runs one frame at the next frame time.
    void frame();
    std::int64_t frameIndex() const { return frame_; }
    std::int64_t nowMicros() const override { return now_; }

    // --- Run-global store: survives scene changes for the rest of the run.
    std::map<std::string, Value>& runGlobals() { return runGlobals_; }

    // --- Deployment settings the start-up hands over (web addresses of links...), by name
    // ("links.walkthrough"); "" when unset. Secrets are never put here.
    std::string setting(const std::string& name) const {
        auto it = settings_.find(name);
        return it == settings_.end() ? std::string() : it->second;
    }
    void setSetting(const std::string& name, std::string value) {
        settings_[name] = std::move(value);
    }

    // --- Randomness
    void seed(std::uint64_t s) { rng_.seed(s); }
    int randomInt(int a, int b);  // both ends included
    double randomReal(double a, double b);

    // --- Drawing
    const plat::DisplayList& displayList() const { return display_; }
    // Drawn while no scene exists (the loading screen).
    std::function<void(plat::DisplayList&)> loadingScreen;

    // --- Trace log (tracer()): every line is also kept for tests and the scripted run. The log
    // shows beside it the file, line and function that issued it.
    void trace(const std::string& line, CodePlace where = SWINGMERE_CODE_PLACE) {
        tracer_.trace(line, where);
    }

    std::uint64_t nextGeneration() { return ++generation_; }

  private:
    // SwitchHost
    std::unique_ptr<Scene> makeScene(SceneData data) override;
    void beforeFirstScene() override;

    void drawFrame();
    // Shows the loading screen with the last reported value.
    void presentLoading();
    // Shows it if a value came in since it was last shown (before the first scene replaces it).
    void presentLoadingBehind();
    void traceFailedSaves();

    plat::Platform& platform_;
    Tracer tracer_;
    SaveWriter saves_;
    ScriptRegistry registry_;
    GameAttributes attributes_;
    ResourceMap resourceMap_;
    ResourceData resourceData_;
    struct ParsedResources {
        ResourceData data;
        std::vector<std::string> errors;
    };
    std::future<ParsedResources> resourceParse_;  // between begin- and finishResourceData
    FontBook fonts_;
    StageInput input_;
    SceneSwitcher switcher_;
    std::vector<int> progress_;
    std::int64_t loadingShownMicros_ = 0;  // when the loading screen was last shown, or made
    bool loadingBehind_ = false;           // a value came in since and is not shown
    std::vector<std::pair<int, std::string>> sceneTable_;
    std::vector<Control> controls_;
    std::int64_t frame_ = -1;
    std::int64_t now_ = 0;
    double volume_ = 1;
    std::map<std::string, Value> runGlobals_;
    std::map<std::string, std::string> settings_;
    std::mt19937_64 rng_;
    plat::DisplayList display_;
    std::uint64_t generation_ = 0;
    // Logs, once, why a picture loaded by name will not decode.
    void tracePictureFault(const std::string& name, const plat::Image& img);
    std::map<std::string, plat::ImagePtr> pictures_;
    std::set<std::string> picturesTraced_;  // names whose fault is logged
    std::uint64_t faultsSeen_ = 0;          // of plat::Image::faultsFoundOnRead()
};

}  // namespace eng
