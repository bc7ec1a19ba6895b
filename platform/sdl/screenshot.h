#pragma once
// The stage as a picture, drawn by SDL's software renderer: needs no display and no window.
#include <string>

#include "platform/display_list.h"
#include "platform/image.h"

namespace plat::sdl {

// Draws a display list into an 800x480 RGBA picture; null (and `error`) on failure.
ImagePtr renderStage(const DisplayList& list, std::string& error);

// Draws a display list and writes it as an 800x480 PNG file.
bool writeStagePng(const DisplayList& list, const std::string& path, std::string& error);

}  // namespace plat::sdl
