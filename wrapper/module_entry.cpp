// Game1.so's entry points over the game's own start-up. Nothing here outlives the engine, so a
// stop followed by an unload leaves nothing of the copy behind.
#include <exception>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/file_storage.h"
#include "platform/platform.h"
#include "registry/my_assets.h"
#include "registry/settings.h"
#include "wrapper/game_module_api.h"

struct SwingmereGame {
    std::unique_ptr<eng::Engine> engine;
};

extern "C" {

SwingmereGame* swingmere_game_start(plat::Platform* stage) {
    if (!stage) return nullptr;
    // The host is this process's program; the game that saves into it sets what its saves need.
    plat::ignoreFileSizeSignal();
    try {
        auto game = std::make_unique<SwingmereGame>();
        game->engine = registry::startGame(*stage, registry::loadSettings(*stage));
        return game.release();
    } catch (const std::exception& e) {
        stage->trace(std::string("game module: start-up failed: ") + e.what());
    } catch (...) {
        stage->trace("game module: start-up failed");
    }
    return nullptr;
}

void swingmere_game_frame(SwingmereGame* game) {
    if (!game) return;
    // Scripts run behind the engine's own catch boundary; this one keeps anything else from
    // crossing into the host.
    try {
        game->engine->frame();
    } catch (const std::exception& e) {
        game->engine->platform().trace(std::string("game module: frame failed: ") + e.what());
    } catch (...) {
        game->engine->platform().trace("game module: frame failed");
    }
}

const plat::DisplayList* swingmere_game_display_list(const SwingmereGame* game) {
    return game ? &game->engine->displayList() : nullptr;
}

void swingmere_game_stop(SwingmereGame* game) {
    // The engine waits for its last save before it goes, so the save writer's thread has ended
    // before the host unloads the code it runs.
    delete game;
}
}
