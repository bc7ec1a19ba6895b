#pragma once
// The whole game booted once on the recording platform with the full generated assets, in a
// fresh data folder, for the benchmarks that play scenes: a new game's progress, a room entered
// at once, and frames run at the fixed step as the game loop runs them.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/value.h"
#include "platform/headless/headless_platform.h"

namespace bench {

// How the recording platform treats pictures.
struct BenchPictures {
    // Decoded pictures shared by every game of the process (off: each game's memory its own).
    bool shared = true;
    // Decoded when their pixels are read, as headless (off: when first drawn, as the window).
    bool decodeOnRead = true;
};

class BenchGame {
  public:
    // Boots the game (registry::startGame) in English with a fixed random seed; error() says
    // why when it could not.
    explicit BenchGame(BenchPictures pictures = {});
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool ok() const { return engine_ != nullptr; }
    const std::string& error() const { return error_; }
    eng::Engine& engine() { return *engine_; }
    plat::RecordingPlatform& platform() { return *platform_; }

    // The state the Play button starts a new game from, in English, then `held` in the bar.
    void newGame(const std::vector<std::string>& held = {});
    // Writes objMap[key].
    void setKey(const std::string& key, eng::Value v);
    eng::Value key(const std::string& key);
    // Builds the scene at once, without fades; false when the table has no such id.
    bool enter(int sceneId);
    int sceneId() const;

    // One frame at the next frame time, as the game loop runs it (display list included).
    void frame();
    // Frames until the frame time has moved on by at least `ms`.
    void runMs(double ms);

  private:
    std::string dataDir_;
    // Declared in this order so the engine goes before its platform.
    std::unique_ptr<plat::RecordingPlatform> platform_;
    std::unique_ptr<eng::Engine> engine_;
    std::string error_;
};

}  // namespace bench
