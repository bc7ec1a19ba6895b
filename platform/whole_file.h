#pragma once
// Whole files read at once: the asset files at start-up (hundreds of small pictures), the text
// and data files. Sized from the file system and read in one call, where a stream would read
// it in small pieces into a buffer that grows as it goes.
#include <optional>
#include <string>

namespace plat {

// The file's bytes; nothing when it is missing or cannot be read (a folder, no permission).
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace plat
