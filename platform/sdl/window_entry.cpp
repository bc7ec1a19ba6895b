/*
 * Collects the window module's functions in one table of plain pointers, so that the loading
 * program looks up a single unmangled symbol and reaches everything through it.
 */
#include "platform/sdl/window_entry.h"

#include "platform/sdl/display_check.h"
#include "platform/sdl/screenshot.h"

namespace {

std::unique_ptr<plat::Platform> openWindow(const plat::sdl::SdlOptions& options,
                                           std::string& error) {
    return plat::sdl::SdlPlatform::create(options, error);
}

void pumpEvents(plat::Platform& window) {
    // Unchecked cast: a Platform that openWindow did not make would be undefined behaviour here.
    static_cast<plat::sdl::SdlPlatform&>(window).pumpEvents();
}

bool quitRequested(plat::Platform& window) {
    return static_cast<plat::sdl::SdlPlatform&>(window).quitRequested();
}

}  // namespace

extern "C" const plat::sdl::WindowEntry* swingmereWindowEntry() {
    static const plat::sdl::WindowEntry entry{plat::sdl::displayAvailable, openWindow, pumpEvents,
                                              quitRequested, plat::sdl::writeStagePng};
    return &entry;
}
