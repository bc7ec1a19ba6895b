/*
 * Walks the font folder for an exact file name and remembers each hit, so later calls for that
 * name skip the search.
 */
#include "face_locator.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace assetgen {

std::filesystem::path locateFace(const std::string& fileName) {
    static std::mutex mutex;
    static std::map<std::string, std::filesystem::path> found;
    // Held during the whole walk, so threads wanting the same font wait for one search instead of
    // repeating it.
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = found.find(fileName); it != found.end()) return it->second;
    const std::filesystem::path root = "/usr/share/fonts";
    std::vector<std::filesystem::path> matches;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().filename() == fileName)
            matches.push_back(it->path());
    }
    if (matches.empty())
        throw std::runtime_error("font file " + fileName + " not found under " + root.string());
    // Directory order is unspecified; sorting makes the choice among several copies repeatable.
    std::sort(matches.begin(), matches.end());
    found[fileName] = matches.front();
    return matches.front();
}

}  // namespace assetgen
