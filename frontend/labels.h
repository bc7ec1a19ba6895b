#pragma once
// The menu buttons' labels, centred on their button. Their rows come from core::readRows of
// core::objectNameFile, drawn in core::labelFont.
#include <string>

#include "engine/graphics.h"

namespace frontend {

// Draws `text` in the current font with its top at `top`, centred on a box `width` wide.
void drawCentred(eng::Graphics& g, const std::string& text, double width, double top);

}  // namespace frontend
