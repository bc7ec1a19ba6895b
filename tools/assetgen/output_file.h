#pragma once
// Writing generated files: parent folders are made, and a file whose bytes are unchanged is left
// untouched, so a rerun after a data edit rewrites only what the edit changed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// True when the file was (re)written; throws on an I/O error.
bool writeFileIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
bool writeFileIfChanged(const std::filesystem::path& path, const std::string& text);

}  // namespace assetgen
