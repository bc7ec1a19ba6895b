#pragma once
// The engine: owns the game attributes, the resource map and data, the scene table, the running
// scene and its switch, fonts and letter spacing, the run-global store, the random generator,
// and the frame loop. One Engine per run; nothing mutable lives at namespace scope.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>
#if __has_include(<source_location>)
#include <source_location>
#endif

#include "engine/bitmap_font.h"
#include "engine/game_attributes.h"
#include "engine/resource_data.h"
#include "engine/resource_map.h"
#include "engine/save_writer.h"
#include "engine/scene.h"
#include "engine/script_registry.h"
#include "platform/display_list.h"
#include "platform/platform.h"

namespace eng {

struct SceneSwitch {
    bool active = false;
    int targetId = 0;
    std::int64_t acceptedMicros = 0;
    double outSec = 0, inSec = 0;
    plat::Color outColor, inColor;
    bool fadingIn = false;
    std::int64_t builtMicros = 0;
};

struct Control {
    std::string name;
    std::vector<int> codes;
    bool down = false;
};

// Where in the code a line was issued. SWINGMERE_CODE_PLACE as a default argument names the
// caller: through std::source_location where the standard library has it, otherwise (clang 14
// over libstdc++ 12) through the compiler's built-ins, which name the function without its
// class or namespace.
struct CodePlace {
    const char* file = "";
    unsigned line = 0;
    const char* function = "";
#if defined(__cpp_lib_source_location)
    static constexpr CodePlace from(const std::source_location& where) {
        return {where.file_name(), where.line(), where.function_name()};
    }
#endif
};
#if defined(__cpp_lib_source_location)
#define SWINGMERE_CODE_PLACE (::eng::CodePlace::from(std::source_location::current()))
#else
#define SWINGMERE_CODE_PLACE \
    (::eng::CodePlace{__builtin_FILE(), unsigned(__builtin_LINE()), __builtin_FUNCTION()})
#endif

// The place for the log: "core/inv_b.cpp:42 core::InvB::init".
std::string codePlace(const CodePlace& where);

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
    const BitmapFont* font(int id);
    double letterSpacing(int fontId) const;
    void setLetterSpacing(int fontId, double spacing);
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
                     plat::Color inColor = {});
    bool switchScene(const std::string& name, double outSec, double inSec);
    // Builds a scene at once, without fades (start-up and the scripted `goto`).
    bool enterScene(int id);
    Scene* scene() { return scene_.get(); }
    const SceneSwitch& switchState() const { return switch_; }
    bool switching() const { return switch_.active; }

    // --- Time
    // Runs one frame at the next frame time.
    void frame();
    std::int64_t frameIndex() const { return frame_; }
    std::int64_t nowMicros() const { return now_; }
    double nowMs() const { return double(now_) / 1000.0; }

    bool quitRequested() const { return quit_; }

    // --- Pointer polling (state left by this frame's input phase)
    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerPressedThisFrame() const { return pressedThisFrame_; }
    bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
    bool pressedOnThisFrame(const Actor& a) const;

    // --- Run-global store: survives scene changes for the rest of the run.
    std::map<std::string, Value>& runGlobals() { return runGlobals_; }
    // Stage clicks: a press followed by its release, reported at the release.
    void onStageClick(std::function<void(double x, double y)> fn);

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
    void reportMissingGlyph(int fontId, char32_t cp);
    // Runs a script callback behind a catch boundary.
    void guarded(const Script* s, const char* callback, const std::function<void()>& fn);
    bool releaseMode = false;
    // Decoded pictures a switch may keep beyond what the new scene draws, latest drawn first,
    // so going back and forth between two scenes does not decode them again.
    size_t sparePictureBytes = 0;

    std::uint64_t nextGeneration() { return ++generation_; }
    // In-memory scene data (tests); takes precedence over assets/data/scenes/<id>.json.
    void setSceneData(int id, std::string json) { sceneJson_[id] = std::move(json); }
    // Problems found in data files since start (also traced).
    const std::vector<std::string>& dataErrors() const { return dataErrors_; }
    // Traces a data fault (file and place in the line) and keeps it in dataErrors().
    void reportDataError(const std::string& line);

  private:
    // Delivers the input queued since the last call, each event completely before the next.
    void deliverInput();
    void completeSwitch();
    void buildScene(int id);
    // The scene's data file (or the in-memory data), parsed; its problems go to `errors`, and
    // `missing` says when there is no file.
    SceneData readSceneData(int id, std::vector<std::string>& errors, std::string& missing);
    // The pictures a scene is known to draw: its backgrounds, its placed actors' default looks,
    // and whatever it drew on earlier visits.
    std::set<std::string> picturesOf(const SceneData& data) const;
    void drawFrame();
    // Shows the loading screen with the last reported value.
    void presentLoading();
    void traceFailedSaves();

    plat::Platform& platform_;
    SaveWriter saves_;
    std::uint64_t savesRequested_ = 0;
    ScriptRegistry registry_;
    GameAttributes attributes_;
    ResourceMap resourceMap_;
    ResourceData resourceData_;
    std::map<int, std::unique_ptr<BitmapFont>> fonts_;
    std::map<int, double> spacing_;
    std::vector<int> progress_;
    std::optional<std::int64_t> loadingShownMicros_;  // when the loading screen was last shown
    bool loadingBehind_ = false;                      // a value came in since and is not shown
    std::vector<std::pair<int, std::string>> sceneTable_;
    std::vector<Control> controls_;
    std::unique_ptr<Scene> scene_;
    SceneSwitch switch_;
    std::int64_t frame_ = -1;
    std::int64_t now_ = 0;
    double volume_ = 1;
    double pointerX_ = 0, pointerY_ = 0;
    bool pointerHeld_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    double pressX_ = 0, pressY_ = 0;
    std::vector<ActorRef> pressedActors_;  // under this frame's presses, as they were delivered
    std::map<std::string, Value> runGlobals_;
    std::map<std::string, std::string> settings_;
    std::vector<std::function<void(double, double)>> stageClicks_;
    std::mt19937_64 rng_;
    plat::DisplayList display_;
    int defaultFontId_;
    std::unique_ptr<BitmapFont> defaultFont_;
    std::uint64_t generation_ = 0;
    bool quit_ = false;
    bool pressOpen_ = false;
    std::map<int, std::string> sceneJson_;
    std::vector<std::string> dataErrors_;
    std::map<std::string, plat::ImagePtr> pictures_;
    // The next scene's data, read when its switch was accepted, with the problems found.
    struct NextScene {
        int id = 0;
        SceneData data;
        std::vector<std::string> errors;
        std::string missing;
    };
    std::optional<NextScene> next_;
    std::map<int, std::set<std::string>> drawnIn_;  // pictures each scene drew, by scene id
    std::set<std::pair<int, char32_t>> missingGlyphs_;
};

}  // namespace eng
