#pragma once
// The rows of a text file under assets/data/ as scripts keep them: split at carriage returns
// into a list of texts, and a row made ready for the bitmap fonts.
#include <string>

#include "engine/engine.h"
#include "engine/value.h"

namespace core {

// The rows as a list of texts (one empty row for a missing file or a name that is not a plain
// file name).
eng::Value readRows(eng::Engine& engine, const std::string& file);
// Row `index` of such a list in the bitmap fonts' code-point form; "" past its end.
std::string drawableRow(const eng::Value& rows, long index);

}  // namespace core
