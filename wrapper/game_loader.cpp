#include "wrapper/game_loader.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/program_files.h"

namespace wrapper {

namespace {

template <typename Fn>
bool entry(void* handle, const char* name, Fn& out, std::string& error) {
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!out) error = std::string("no entry point ") + name;
    return out != nullptr;
}

}  // namespace

std::string findGameModule() {
    std::string looked;
    std::filesystem::path folder = plat::firstPlaceHolding(
        plat::programFolder(), {SWINGMERE_INSTALLED_MODULE_DIR, "."}, kGameModuleFile, looked);
    return folder.empty() ? "" : (folder / kGameModuleFile).string();
}

bool GameLoader::load(const std::string& path, std::string& error) {
    unload();
    // A name without a folder would send dlopen searching (the search path, the cache), and a
    // relative one would resolve against the current folder: only an absolute path is taken.
    if (path.empty() || path.front() != '/') {
        error = "the game module's path is not absolute";
        return false;
    }
    // Local binding: nothing the module defines can stand in for the host's own symbols.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : "cannot load the game module";
        return false;
    }
    if (!entry(handle, "swingmere_game_start", start_, error) ||
        !entry(handle, "swingmere_game_frame", frame_, error) ||
        !entry(handle, "swingmere_game_display_list", displayList_, error) ||
        !entry(handle, "swingmere_game_stop", stop_, error)) {
        dlclose(handle);
        start_ = nullptr;
        frame_ = nullptr;
        displayList_ = nullptr;
        stop_ = nullptr;
        return false;
    }
    handle_ = handle;
    return true;
}

bool GameLoader::start() {
    if (!handle_ || game_) return game_ != nullptr;
    game_ = start_(&stage_);
    return game_ != nullptr;
}

void GameLoader::frame() {
    if (game_) frame_(game_);
}

const plat::DisplayList* GameLoader::displayList() const {
    return game_ ? displayList_(game_) : nullptr;
}

void GameLoader::unload() {
    if (!handle_) return;
    if (game_) {
        stop_(game_);
        game_ = nullptr;
    }
    stage_.sweep();
    dlclose(handle_);
    handle_ = nullptr;
    start_ = nullptr;
    frame_ = nullptr;
    displayList_ = nullptr;
    stop_ = nullptr;
}

}  // namespace wrapper
