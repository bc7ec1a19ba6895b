#include "app/window_module.h"

#include <dlfcn.h>

#include <filesystem>

namespace app {

namespace {

struct Loaded {
    const plat::sdl::WindowEntry* entry = nullptr;
    std::string error;
};

Loaded load() {
    Loaded l;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        l.error = "cannot find the program's folder: " + ec.message();
        return l;
    }
    const std::string path = (self.parent_path() / plat::sdl::kWindowModule).string();
    // Never unloaded: its code runs until the process ends.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        l.error = "cannot load " + path + ": " + (why ? why : "unknown error");
        return l;
    }
    using EntryFn = const plat::sdl::WindowEntry* (*)();
    auto fn = reinterpret_cast<EntryFn>(dlsym(module, plat::sdl::kWindowEntrySymbol));
    if (!fn) {
        l.error = path + " has no " + plat::sdl::kWindowEntrySymbol;
        return l;
    }
    l.entry = fn();
    return l;
}

}  // namespace

const plat::sdl::WindowEntry* windowModule(std::string& error) {
    static const Loaded loaded = load();
    if (!loaded.entry) error = loaded.error;
    return loaded.entry;
}

bool writeStagePicture(const plat::DisplayList& list, const std::string& path, std::string& error) {
    const plat::sdl::WindowEntry* sdl = windowModule(error);
    return sdl && sdl->writeStagePng(list, path, error);
}

}  // namespace app
