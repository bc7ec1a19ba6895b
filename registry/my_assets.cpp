#include "registry/my_assets.h"

namespace registry {

std::unique_ptr<eng::Engine> startGame(plat::Platform& platform, const Settings&) {
    auto engine = std::make_unique<eng::Engine>(platform);
    engine->loadResourceData();
    engine->enterScene(48);
    return engine;
}

}  // namespace registry
