#pragma once
// The SDL runtime as the game program reaches it when it loads it as a module: a headless run
// never loads SDL, nor the image, sound and window-system libraries SDL brings with it.
#include <memory>
#include <string>

#include "platform/display_list.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"

namespace plat::sdl {

struct WindowEntry {
    // Whether there is a display to open a window on.
    bool (*displayAvailable)();
    // The window's runtime; null, with `error` set, when no window opens.
    std::unique_ptr<Platform> (*openWindow)(const SdlOptions& options, std::string& error);
    // SdlPlatform::pumpEvents and quitRequested of a runtime openWindow made.
    void (*pumpEvents)(Platform& window);
    bool (*quitRequested)(Platform& window);
    // writeStagePng (screenshot.h).
    bool (*writeStagePng)(const DisplayList& list, const std::string& path, std::string& error);
};

// The module's name, looked for beside the program.
inline constexpr const char* kWindowModule = "swingmere-window.so";
// The symbol the module exports its entry under.
inline constexpr const char* kWindowEntrySymbol = "swingmereWindowEntry";

}  // namespace plat::sdl

extern "C" const plat::sdl::WindowEntry* swingmereWindowEntry();
