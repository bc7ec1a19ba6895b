/*
 * Sets up one game in a temporary data folder and steps it frame by frame on a simulated clock.
 * The constructor stops at the first failure with engine_ still null, which is what ok() tests;
 * the other methods dereference engine_, so ok() must hold before they are called. newGame and
 * setKey write the progress, enter then builds a room, and frame and runMs move time on.
 */
#include "bench/bench_game.h"

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "core/game_state.h"
#include "core/inventory.h"
#include "frontend/new_game_table.h"
#include "platform/frame_clock.h"
#include "registry/my_assets.h"

namespace bench {

namespace fs = std::filesystem;

BenchGame::BenchGame(BenchPictures pictures) {
    if (!fs::exists(fs::path(SWINGMERE_ASSET_ROOT) / "assets/graphics/1x/sprite-1027-0.png")) {
        error_ = "the generated pictures are missing; build the assets target first";
        return;
    }
    // mkdtemp overwrites the six X's in place, so afterwards the string holds the name of the
    // folder made.
    std::string pattern = (fs::temp_directory_path() / "swingmere-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error_ = "cannot make a data folder from " + pattern;
        return;
    }
    dataDir_ = pattern;
    platform_ = std::make_unique<plat::RecordingPlatform>(SWINGMERE_ASSET_ROOT, dataDir_);
    platform_->language = "en";
    platform_->shareDecodedImages = pictures.shared;
    platform_->decodeOnRead = pictures.decodeOnRead;
    engine_ = registry::startGame(*platform_);
    if (!engine_) {
        error_ = "the game did not start";
        return;
    }
    engine_->seed(1);
}

BenchGame::~BenchGame() {
    // The folder goes last, once the engine and platform that were given it are gone.
    engine_.reset();
    platform_.reset();
    if (dataDir_.empty()) return;
    // With an error code remove_all reports a failed removal instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

void BenchGame::newGame(const std::vector<std::string>& held) {
    frontend::writeNewGameTable(*engine_);
    engine_->attributes().set("LENGUAGE", "EN");
    engine_->attributes().set("SELEZ", "z");
    eng::ListPtr inventory = core::inventoryListOf(*engine_);
    inventory->clear();
    for (const std::string& item : held) inventory->push_back(eng::Value(item));
}

void BenchGame::setKey(const std::string& key, eng::Value v) {
    core::setObjMapEntry(*engine_, key, std::move(v));
}

eng::Value BenchGame::key(const std::string& key) {
    return core::objMapEntry(*engine_, key);
}

bool BenchGame::enter(int sceneId) {
    return engine_->switcher().enterScene(sceneId);
}

int BenchGame::sceneId() const {
    return engine_->switcher().scene() ? engine_->switcher().scene()->id() : -1;
}

void BenchGame::frame() {
    // The platform's clock shows the frame's own time, as the paced loop leaves it.
    platform_->setTime(plat::frameTimeMicros(engine_->frameIndex() + 1));
    engine_->frame();
}

void BenchGame::runMs(double ms) {
    const std::int64_t target = engine_->nowMicros() + std::int64_t(std::llround(ms * 1000));
    // Runs at least one frame, even for 0 ms, and stops on a whole frame: at 65 frames a second,
    // 100 ms takes 7 frames, about 108 ms.
    do frame();
    while (engine_->nowMicros() < target);
}

}  // namespace bench
