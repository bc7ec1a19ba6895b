/*
 * Picks the base folder from the environment, then makes and checks the path under it; failing to
 * find or make it gives an empty string.
 */
#include "platform/user_data_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace plat {

namespace {

std::string absoluteFromEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && v[0] == '/' ? std::string(v) : std::string();
}

}  // namespace

std::string userDataFolder() {
    std::filesystem::path base = absoluteFromEnv("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = absoluteFromEnv("HOME");
        if (home.empty()) return "";
        base = std::filesystem::path(home) / ".local/share";
    }
    // Each missing folder on the way is made for the user alone.
    std::filesystem::path folder;
    // mkdir makes one level at a time, so the path is walked from the root; existing levels give
    // EEXIST.
    for (const auto& part : base.lexically_normal() / "Swingmere/Swingmere") {
        folder /= part;
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "";
    }
    std::error_code ec;
    // EEXIST also comes from a plain file of that name.
    if (!std::filesystem::is_directory(folder, ec)) return "";
    return folder.string();
}

}  // namespace plat
