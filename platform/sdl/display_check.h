#pragma once
// What the environment says before the SDL runtime is made: whether a window can open at all.

namespace plat::sdl {

// True when the environment variable holds a non-empty value.
bool envSet(const char* name);

// A window needs an X11 or Wayland display, unless SDL_VIDEODRIVER names a driver on purpose
// (offscreen, dummy).
bool displayAvailable();

}  // namespace plat::sdl
