#pragma once
// The game's registry and start-up: the configuration, the engine with the registry object,
// the resource list, the scene table and the initial scene.
#include <array>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/platform.h"
#include "registry/portal_client.h"
#include "registry/settings.h"

namespace registry {

struct ControlBinding {
    const char* name;
    int code;
};

struct SceneRow {
    int id;
    const char* name;
};

// The registry: the game's configuration as class constants, and the object the start-up makes
// once to bind the controls and fill the resource map and the scene table.
class MyAssets {
  public:
    static constexpr bool landscape = true;
    static constexpr bool autorotate = true;
    static constexpr int scaleMode = 0;
    static constexpr int stageWidth = 800;
    static constexpr int stageHeight = 480;
    static constexpr int initSceneID = 48;
    // The font of text that names none: the label font, the plainest the game carries.
    static constexpr int defaultFontID = 632;
    // Decoded pictures kept across a switch beyond the new scene's: about two backgrounds.
    static constexpr size_t sparePictureBytes = size_t(4) << 20;
    static constexpr int physicsMode = 0;
    static constexpr double gameScale = 1;
    static constexpr const char* gameImageBase = "1x";
    static constexpr bool antialias = true;
    static constexpr bool pixelsnap = false;
    static constexpr bool startInFullScreen = false;
    static constexpr bool adPositionBottom = true;
    static constexpr bool testAds = false;
    static constexpr bool releaseMode = false;
    static constexpr bool showConsole = false;
    static constexpr bool debugDraw = false;
    static constexpr bool always1x = false;
    static constexpr double maxScale = 1;
    static constexpr bool disableBackButton = true;

    // Each control is bound to exactly one key code. Only "BackB" has listeners, and they do
    // nothing: no key has an effect in the game.
    static constexpr std::array<ControlBinding, 8> controls{{
        {"up", 38},
        {"down", 40},
        {"left", 37},
        {"right", 39},
        {"action1", 90},
        {"action2", 88},
        {"enter", 13},
        {"BackB", 27},
    }};

    static constexpr std::array<SceneRow, 29> scenes{{
        {66, "fineCornice"},
        {10, "menu"},
        {85, "ufficioG"},
        {86, "puzzleScrivania"},
        {87, "puzzleArDei"},
        {88, "stanzaOmicidio1"},
        {89, "corridoio2"},
        {90, "salaMusica"},
        {92, "camino"},
        {93, "cucinaSCENE"},
        {94, "piatti"},
        {95, "stanzaTollard"},
        {96, "puzzleCORR2"},
        {97, "TicTacToe"},
        {98, "cantinaSecret"},
        {99, "specchioPUZZLE"},
        {100, "carteSCENE"},
        {102, "STARTtollard"},
        {103, "Piano"},
        {104, "jokeRoom"},
        {105, "introcasa"},
        {106, "cucinaINTRO"},
        {107, "stanzaOmicidioINTRO"},
        {108, "salaMusicaINTRO"},
        {45, "lingue"},
        {109, "fin"},
        {46, "creditR"},
        {48, "splash"},
        {63, "introCornice"},
    }};

    // The progress reported after scene row i: 90 + floor(i * 10 / rows), never 100.
    static constexpr int sceneProgress(int row) { return 90 + row * 10 / int(scenes.size()); }

    // Enables the keyboard and defines the eight controls, in order.
    explicit MyAssets(eng::Engine& engine);

    // Fetches every file of the resource list in order, stores each under its key, and reports
    // the progress after each entry. No fetch is checked: whatever comes back is stored.
    // Pictures are kept as read and decoded when first drawn.
    void loadResources(eng::ResourceMap& map);

    // Fills the scene table, reporting the progress after each row.
    void loadScenes();

  private:
    eng::Engine& engine_;
};

// The engine for the game on a platform: its attribute schema and default font, nothing
// registered or loaded yet.
std::unique_ptr<eng::Engine> makeEngine(plat::Platform& platform);

// Starts the game on a platform: returns the engine, already in the initial scene. `portal`
// is the game-portal client start-up connects (when the settings name an application id).
std::unique_ptr<eng::Engine> startGame(plat::Platform& platform, const Settings& settings,
                                       PortalClient& portal);
std::unique_ptr<eng::Engine> startGame(plat::Platform& platform, const Settings& settings = {});

}  // namespace registry
