/*
 * Looks in the environment for a sign that a window could open, counting a variable set to an
 * empty string as unset.
 */
#include "platform/sdl/display_check.h"

#include <cstdlib>

namespace plat::sdl {

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool displayAvailable() {
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER");
}

}  // namespace plat::sdl
