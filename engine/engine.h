#pragma once
// The engine: owns the game attributes and the save slot, the resource map and data, the
// loading screen, pictures, text and sound by name, the controls, the scene table, the
// run-global store, the random generator, and the frame loop. One Engine per run; nothing
// mutable lives at namespace scope. Its public functions hand some concerns to units of their
// own, which it owns:
//   scene_switch.h  the running scene, a switch and its fades, the next scene read ahead
//   stage_input.h   the frame's input phase: event delivery, pointer polling, stage clicks
//   font_book.h     fonts by id, the default font, letter spacing, missing glyphs
//   code_place.h    where a trace line was issued, as the log names it
#include <cstdint>
#include <functional>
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
#include "engine/scene_switch.h"
#include "engine/script_registry.h"
#include "engine/stage_input.h"
#include "platform/display_list.h"
#include "platform/platform.h"

namespace eng {

struct Control {
    std::string name;
    std::vector<int> codes;
    bool down = false;
};

class Engine {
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
    // The save slot written at once on this thread (tests; play saves through saveSlot), or read
    // back with kinds checked once every pending save is written. A failure is traced; false
    // when nothing was written or loaded.
    bool save();
    bool load();

    // --- Save slot
    // Turns the game attributes into the slot's text now and hands it to the writer thread,
    // which replaces the slot atomically; the frame does not wait for the disk. A write that
    // fails is traced in a later frame (or by waitForSaves) and leaves the old slot whole.
    void saveSlot();
    // Returns once every save handed over so far is on disk (or has failed, traced). Whatever
    // reads the slot, quits or unloads the game waits here first; the destructor does too.
    void waitForSaves();
    // On the simulated clock a run must replay line for line: saves are held until
    // waitForSaves, which a scripted run calls before each state line, so which saves coalesce,
    // and where a failure's line lands (one a failed write), depends on the script alone.
    void holdSaves() { saves_.hold(true); }
    // Saves handed over since the start.
    std::uint64_t savesRequested() const { return savesRequested_; }

    // --- Resources
    ResourceMap& resourceMap() { return resourceMap_; }
    const ResourceData& resourceData() const { return resourceData_; }
    // Reads assets/data/resources.json; problems are traced.
    void loadResourceData();
    // Loading progress as a whole percentage. While no scene exists, each new value shows the
    // loading screen on the platform at once (presses on it are delivered first).
    void reportProgress(int percent);
    const std::vector<int>& progressReports() const { return progress_; }
    // Font by id from the resource map, parsed once; null when the id has none. -1 the default.
    const BitmapFont* font(int id) { return fonts_.font(id); }
    double letterSpacing(int fontId) const { return fonts_.letterSpacing(fontId); }
    void setLetterSpacing(int fontId, double spacing) { fonts_.setLetterSpacing(fontId, spacing); }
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
    const std::vector<Control>& controls() const { return controls_; }
    bool keyboardEnabled = true;

    // --- Scene table
    void addScene(int id, const std::string& name);
    std::optional<std::string> sceneName(int id) const;
    std::optional<int> sceneId(const std::string& name) const;
    const std::vector<std::pair<int, std::string>>& sceneTable() const { return sceneTable_; }

    // --- Switching
    // Accepted when no switch is under way and the id is in the table; the first request wins.
    bool switchScene(int id, double outSec, double inSec, plat::Color outColor = {},
                     plat::Color inColor = {}) {
        return switcher_.switchScene(id, outSec, inSec, outColor, inColor);
    }
    bool switchScene(const std::string& name, double outSec, double inSec);
    // Builds a scene at once, without fades (start-up and the scripted `goto`).
    bool enterScene(int id) { return switcher_.enterScene(id); }
    Scene* scene() { return switcher_.scene(); }
    const SceneSwitch& switchState() const { return switcher_.state(); }
    bool switching() const { return switcher_.state().active; }

    // --- Time
    // Runs one frame at the next frame time.
    void frame();
    std::int64_t frameIndex() const { return frame_; }
    std::int64_t nowMicros() const { return now_; }
    double nowMs() const { return double(now_) / 1000.0; }

    bool quitRequested() const { return input_.quitRequested(); }

    // --- Pointer polling (state left by this frame's input phase)
    double pointerX() const { return input_.pointerX(); }
    double pointerY() const { return input_.pointerY(); }
    bool pointerHeld() const { return input_.pointerHeld(); }
    bool pointerPressedThisFrame() const { return input_.pressedThisFrame(); }
    bool pointerReleasedThisFrame() const { return input_.releasedThisFrame(); }
    bool pressedOnThisFrame(const Actor& a) const { return input_.pressedOnThisFrame(a); }

    // --- Run-global store: survives scene changes for the rest of the run.
    std::map<std::string, Value>& runGlobals() { return runGlobals_; }
    // Stage clicks: a press followed by its release, reported at the release.
    void onStageClick(std::function<void(double x, double y)> fn) {
        input_.onStageClick(std::move(fn));
    }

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

    // --- Trace log: every line is also kept for tests and the scripted run. The log shows
    // beside it the file, line and function that issued it.
    void trace(const std::string& line, CodePlace where = SWINGMERE_CODE_PLACE);
    // Logs a glyph a font lacks, once per font and code point.
    void reportMissingGlyph(int fontId, char32_t cp) { fonts_.reportMissingGlyph(fontId, cp); }
    // Runs a script callback behind a catch boundary.
    void guarded(const Script* s, const char* callback, const std::function<void()>& fn);
    bool releaseMode = false;
    // Decoded pictures a switch may keep beyond what the new scene draws, latest drawn first,
    // so going back and forth between two scenes does not decode them again.
    size_t sparePictureBytes = 0;

    std::uint64_t nextGeneration() { return ++generation_; }
    // In-memory scene data (tests); takes precedence over assets/data/scenes/<id>.json.
    void setSceneData(int id, std::string json) { switcher_.setSceneData(id, std::move(json)); }
    // Problems found in data files since start (also traced).
    const std::vector<std::string>& dataErrors() const { return dataErrors_; }
    // Traces a data fault (file and place in the line) and keeps it in dataErrors().
    void reportDataError(const std::string& line);

  private:
    friend class SceneSwitcher;  // for presentLoadingBehind

    void drawFrame();
    // Shows the loading screen with the last reported value.
    void presentLoading();
    // Shows it if a value came in since it was last shown (before the first scene replaces it).
    void presentLoadingBehind();
    void traceFailedSaves();

    plat::Platform& platform_;
    SaveWriter saves_;
    std::uint64_t savesRequested_ = 0;
    ScriptRegistry registry_;
    GameAttributes attributes_;
    ResourceMap resourceMap_;
    ResourceData resourceData_;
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
    std::vector<std::string> dataErrors_;
    // Logs, once, why a picture loaded by name will not decode.
    void tracePictureFault(const std::string& name, const plat::Image& img);
    std::map<std::string, plat::ImagePtr> pictures_;
    std::set<std::string> picturesTraced_;  // names whose fault is logged
    std::uint64_t faultsSeen_ = 0;          // of plat::Image::faultsFoundOnRead()
};

}  // namespace eng
