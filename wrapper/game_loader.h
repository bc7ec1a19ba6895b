#pragma once
// The loader of the game module: opens Game1.so by an absolute path, starts the game on its own
// stage, runs its frames and, on unload, stops it, sweeps what it left in the mixer and closes
// the file, which unmaps it.
#include <memory>
#include <string>

#include "platform/display_list.h"
#include "platform/platform.h"
#include "wrapper/game_module_api.h"
#include "wrapper/game_stage.h"

namespace wrapper {

inline constexpr const char* kGameModuleFile = "Game1.so";

// Game1.so among the host's own files, found from the running executable's folder: in an
// installed tree's module folder (lib/swingmere beside its bin/), else beside the executable (the
// build tree); "" when neither holds it. Never the current folder or a search path.
std::string findGameModule();

class GameLoader {
  public:
    explicit GameLoader(plat::Platform& runtime) : stage_(runtime) {}
    ~GameLoader() { unload(); }
    GameLoader(const GameLoader&) = delete;
    GameLoader& operator=(const GameLoader&) = delete;

    // Opens the module file; false (and `error`) when the path is not absolute, or the file is
    // missing, fails to load or lacks an entry point.
    bool load(const std::string& path, std::string& error);
    bool loaded() const { return handle_ != nullptr; }
    // Starts the loaded game from its beginning; false when there is none or it failed.
    bool start();
    bool running() const { return game_ != nullptr; }

    void frame();
    // What the game's last frame showed; null while it does not run.
    const plat::DisplayList* displayList() const;
    GameStage& stage() { return stage_; }

    // Stops the game and closes the file.
    void unload();

  private:
    GameStage stage_;
    void* handle_ = nullptr;
    SwingmereGameStartFn start_ = nullptr;
    SwingmereGameFrameFn frame_ = nullptr;
    SwingmereGameDisplayListFn displayList_ = nullptr;
    SwingmereGameStopFn stop_ = nullptr;
    SwingmereGame* game_ = nullptr;
};

}  // namespace wrapper
