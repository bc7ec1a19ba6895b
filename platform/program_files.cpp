/*
 * Finds the program's files from the folder of the running executable and a few relative
 * candidates. A folder given by hand is accepted or refused on its own, without trying the others;
 * otherwise the installed place is tested before the build one. Failure is an empty result with a
 * line that names the paths tried.
 */
#include "platform/program_files.h"

namespace plat {

namespace fs = std::filesystem;

fs::path programFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Errors arrive in ec instead of being thrown. The empty path returned here makes
    // firstPlaceHolding stop at once, since it is not absolute.
    if (ec || !exe.is_absolute()) return {};
    return exe.parent_path();
}

fs::path firstPlaceHolding(const fs::path& folder, const std::vector<std::string>& places,
                           const std::string& entry, std::string& looked) {
    looked.clear();
    // A relative folder would resolve against the current one, which never holds our files.
    if (!folder.is_absolute()) return {};
    for (const std::string& place : places) {
        // Normalising works on the text alone: "/opt/g/bin" with "../share" becomes "/opt/g/share"
        // without touching the disk.
        fs::path candidate = (folder / place).lexically_normal();
        // "bin/.." normalises to "p/": the same folder, named without the trailing separator.
        if (candidate.filename().empty()) candidate = candidate.parent_path();
        std::error_code ec;
        if (fs::exists(candidate / entry, ec)) return candidate;
        if (!looked.empty()) looked += " and ";
        looked += (candidate / entry).string();
    }
    return {};
}

std::string chooseAssetRoot(const std::string& given, const std::string& installed,
                            const std::string& built, std::string& error) {
    if (!given.empty()) {
        std::error_code ec;
        if (fs::is_directory(given + "/assets", ec)) return given;
        error = "--assets " + given + " holds no assets folder";
        return "";
    }
    std::string looked;
    fs::path root = firstPlaceHolding(programFolder(), {installed, built}, "assets", looked);
    if (!root.empty()) return root.string();
    // looked is empty only when the program's folder is unknown, because a place that was tried
    // and failed leaves its path there.
    error = looked.empty() ? "no assets found: this program's own folder is unknown"
                           : "no assets found: looked in " + looked;
    error += " (--assets DIR names their place)";
    return "";
}

}  // namespace plat
