/*
 * Reads a file's bytes unchanged, in binary mode; the optional result tells a file that won't open
 * from an empty one, which readFile merges.
 */
#include "support/files.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::string readFile(const std::filesystem::path& path) {
    return readFileIfThere(path).value_or("");
}

std::optional<std::string> readFileIfThere(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace testing_support
