#include "registry/my_assets.h"

#include "core/registration.h"
#include "frontend/registration.h"
#include "library/registration.h"
#include "puzzles/registration.h"
#include "story/registration.h"

namespace registry {

std::unique_ptr<eng::Engine> startGame(plat::Platform& platform, const Settings&) {
    auto engine = std::make_unique<eng::Engine>(platform);
    core::registerScripts(engine->scripts());
    frontend::registerScripts(engine->scripts());
    story::registerScripts(engine->scripts());
    puzzles::registerScripts(engine->scripts());
    library::registerScripts(engine->scripts());
    engine->loadResourceData();
    engine->enterScene(48);
    return engine;
}

}  // namespace registry
