/*
 * Opens the SDL module with dlopen at run time and hands out the entry that its exported function
 * returns. windowModule finds the folder and calls loadWindowModule; writeStagePicture goes
 * through windowModule and so shares its single load.
 */
#include "app/window_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/program_files.h"

namespace app {

const plat::sdl::WindowEntry* loadWindowModule(const std::string& folder, std::string& error) {
    const std::string path = folder + "/" + plat::sdl::kWindowModule;
    // Never unloaded: its code runs until the process ends.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // dlerror clears its message once read, so it is called a single time and the pointer
        // kept; it may be null.
        const char* why = dlerror();
        error = "cannot load " + path + ": " + (why ? why : "unknown error");
        return nullptr;
    }
    using EntryFn = const plat::sdl::WindowEntry* (*)();
    auto fn = reinterpret_cast<EntryFn>(dlsym(module, plat::sdl::kWindowEntrySymbol));
    if (!fn) {
        error = path + " has no " + plat::sdl::kWindowEntrySymbol;
        return nullptr;
    }
    return fn();
}

const plat::sdl::WindowEntry* windowModule(std::string& error) {
    struct Loaded {
        const plat::sdl::WindowEntry* entry = nullptr;
        std::string error;
    };
    // The initialiser of a static local runs once, even when threads arrive together. A failure is
    // kept too, so later calls get the same text without a new search.
    static const Loaded loaded = [] {
        Loaded l;
        // In the prefix's module folder when installed, beside the program in the build tree.
        std::string looked;
        const std::filesystem::path folder =
            plat::firstPlaceHolding(plat::programFolder(), {SWINGMERE_INSTALLED_MODULE_DIR, "."},
                                    plat::sdl::kWindowModule, looked);
        if (folder.empty())
            l.error = std::string("no ") + plat::sdl::kWindowModule + ": looked in " +
                      (looked.empty() ? "nothing (the program's folder is unknown)" : looked);
        else
            l.entry = loadWindowModule(folder.string(), l.error);
        return l;
    }();
    // On success the caller's string is left as it was.
    if (!loaded.entry) error = loaded.error;
    return loaded.entry;
}

bool writeStagePicture(const plat::DisplayList& list, const std::string& path, std::string& error) {
    const plat::sdl::WindowEntry* sdl = windowModule(error);
    // When the load failed, `error` already holds the reason.
    return sdl && sdl->writeStagePng(list, path, error);
}

}  // namespace app
