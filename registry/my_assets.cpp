#include "registry/my_assets.h"

#include "core/registration.h"
#include "frontend/registration.h"
#include "library/registration.h"
#include "platform/picture_limits.h"
#include "puzzles/registration.h"
#include "registry/attribute_schema.h"
#include "registry/loading_screen.h"
#include "registry/resource_list.h"
#include "registry/screen_setup.h"
#include "story/registration.h"

namespace registry {

namespace {

// Before the engine exists the start-up writes to the runtime's trace log itself.
void startUpTrace(plat::Platform& platform, const std::string& line,
                  eng::CodePlace where = SWINGMERE_CODE_PLACE) {
    if (!MyAssets::releaseMode) platform.traceFrom("start-up: " + line, eng::codePlace(where));
}

ScreenConfig screenConfig() {
    ScreenConfig c;
    c.landscape = MyAssets::landscape;
    c.scaleMode = MyAssets::scaleMode;
    c.stageWidth = MyAssets::stageWidth;
    c.stageHeight = MyAssets::stageHeight;
    c.gameScale = MyAssets::gameScale;
    c.maxScale = MyAssets::maxScale;
    c.fullScreen = MyAssets::startInFullScreen;
    c.imageBase = MyAssets::gameImageBase;
    return c;
}

}  // namespace

MyAssets::MyAssets(eng::Engine& engine) : engine_(engine) {
    engine_.input().keyboardEnabled = true;
    for (const ControlBinding& c : controls) engine_.defineControl(c.name, {c.code});
}

void MyAssets::loadResources(eng::ResourceMap& map) {
    plat::Platform& platform = engine_.platform();
    const std::string folder = std::string("assets/graphics/") + gameImageBase + "/";
    // Every file is asked for below, in this order; the platform may read them meanwhile.
    std::vector<std::string> paths;
    for (const ResourceEntry& entry : resourceList())
        for (const ResourceFile& file : entry.files()) paths.push_back(folder + file.name);
    platform.readAhead(paths);
    auto nextPath = paths.begin();
    int n = 0;
    for (const ResourceEntry& entry : resourceList()) {
        for (const ResourceFile& file : entry.files()) {
            // A file that is missing or is no picture is logged with its cause; the game goes on
            // and draws nothing in its place. Pictures are decoded when first drawn, so only
            // their header is looked at here; one whose data then proves damaged is logged by
            // the map, once, when it is first drawn.
            const std::string& path = *nextPath++;
            if (file.text) {
                auto text = platform.readText(path);
                if (!text) engine_.trace("resources: " + path + " is missing");
                map.putText(file.key, std::move(text));
            } else {
                auto bytes = platform.readImageFile(path);
                if (!bytes)
                    engine_.trace("resources: " + path +
                                  " is missing; drawing nothing in its place");
                else if (std::string fault = plat::pngHeaderFault(*bytes); !fault.empty()) {
                    engine_.trace("resources: " + path + " will not decode as a picture: " + fault +
                                  "; drawing nothing in its place");
                    bytes = nullptr;  // as if missing: never decoded, never logged again
                }
                map.putImageFile(file.key, std::move(bytes), path);
            }
        }
        engine_.reportProgress(resourceProgress(n));
        ++n;
    }
}

void MyAssets::loadScenes() {
    for (int i = 0; i < int(scenes.size()); ++i) {
        engine_.addScene(scenes[i].id, scenes[i].name);
        engine_.reportProgress(sceneProgress(i));
    }
}

std::unique_ptr<eng::Engine> makeEngine(plat::Platform& platform) {
    return std::make_unique<eng::Engine>(platform, attributeSchema(), MyAssets::defaultFontID);
}

std::unique_ptr<eng::Engine> startGame(plat::Platform& platform, const Settings& settings,
                                       PortalClient& portal) {
    // Top-left alignment, no scaling.
    platform.setScaleMode(plat::ScaleMode::NoScaleTopLeft);

    // Release mode is off: engine traces and uncaught errors (with the script and callback
    // they came from) go to the trace log, and the game goes on.
    startUpTrace(platform, "Swingmere, release mode off");

    // The portal is connected only for a deployment that names an application id. Neither the
    // id nor the key is ever traced.
    if (!settings.portalAppId.empty() && portal.connect(settings.portalAppId, settings.portalKey))
        startUpTrace(platform, "game portal connected");
    else
        startUpTrace(platform, "game portal not connected (no application id)");

    // No full screen: the display mode stays as it is. The game's window is the only screen the
    // platform shows it, at the desktop's nominal dpi.
    ScreenConfig config = screenConfig();
    Screen screen{plat::kStageWidth, plat::kStageHeight, 96};
    auto gameXml = platform.readText("assets/data/game.xml");
    ScreenSetup setup =
        setUpScreen(config, screen, readImageScales(gameXml ? *gameXml : std::string()));
    startUpTrace(platform, stageFacts(config, screen, setup));

    auto engine = makeEngine(platform);
    engine->tracer().releaseMode = MyAssets::releaseMode;
    engine->switcher().sparePictureBytes = MyAssets::sparePictureBytes;
    // The link addresses scripts open, by name; the portal's id and key are not among them.
    for (const auto& [name, value] : defaultLinks()) engine->setSetting(name, value);
    for (const auto& [name, value] : settings.named) engine->setSetting(name, value);
    engine->setSetting("links.loading_screen", settings.makerUrl);
    installLoadingScreen(*engine, settings.makerUrl);
    core::registerScripts(engine->scripts());
    frontend::registerScripts(engine->scripts());
    story::registerScripts(engine->scripts());
    puzzles::registerScripts(engine->scripts());
    library::registerScripts(engine->scripts());

    MyAssets assets(*engine);
    // The resource data is parsed while the pictures are read: neither waits for the other.
    engine->beginResourceData();
    assets.loadResources(engine->resourceMap());
    engine->finishResourceData();
    assets.loadScenes();
    engine->switcher().enterScene(MyAssets::initSceneID);
    return engine;
}

std::unique_ptr<eng::Engine> startGame(plat::Platform& platform, const Settings& settings) {
    PortalClient portal;
    return startGame(platform, settings, portal);
}

}  // namespace registry
