#pragma once
// Finds a font file by its file name under the system font folder (Debian's fonts-* packages).
#include <filesystem>
#include <string>

namespace assetgen {

// The first match in path order under /usr/share/fonts; throws when there is none.
std::filesystem::path locateFace(const std::string& fileName);

}  // namespace assetgen
