#pragma once
// The SDL runtime, loaded from its module beside the program the first time it is needed (a
// window, a picture of the stage, the user's data folder), so that a headless run starts
// without SDL and the libraries it brings.
#include <string>

#include "platform/sdl/window_entry.h"

namespace app {

// The entry of the module beside the program; null, with why in `error`, when it cannot be
// loaded. Loaded once.
const plat::sdl::WindowEntry* windowModule(std::string& error);
// The entry of the module in `folder`, loaded now (the benchmarks load the program's own).
const plat::sdl::WindowEntry* loadWindowModule(const std::string& folder, std::string& error);

// Writes the stage as the window would show it to a PNG file, through the module.
bool writeStagePicture(const plat::DisplayList& list, const std::string& path, std::string& error);

}  // namespace app
