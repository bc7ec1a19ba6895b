#pragma once
// The menu buttons' texts: rows of a text file (the object-name file of the language and
// episode in force is core::objectNameFile; the label font core::labelFont).
#include <string>

#include "engine/engine.h"
#include "engine/value.h"

namespace frontend {

// The rows of a text file under assets/data/, split at carriage returns, as a list of texts
// (one empty row for a missing file or a name that is not a plain file name).
eng::Value readRows(eng::Engine& engine, const std::string& file);
// Row `index` of such a list in the bitmap fonts' code-point form; "" past its end.
std::string labelRow(const eng::Value& rows, long index);
// Draws `text` in the current font with its top at `top`, centred on a box `width` wide.
void drawCentred(eng::Graphics& g, const std::string& text, double width, double top);

}  // namespace frontend
