#pragma once
// The programs' own files (assets, the game module), found from where the running program lies,
// never from the current folder: the build tree and an installed tree, wherever it was put, both
// run from any folder.
#include <filesystem>
#include <string>
#include <vector>

namespace plat {

// The running program's folder (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path programFolder();

// Of `places`, each relative to `folder`, the first that holds `entry`, made normal; empty when
// none does, and then `looked` lists where the entry was looked for ("" when `folder` is not
// absolute: nothing is looked for then).
std::filesystem::path firstPlaceHolding(const std::filesystem::path& folder,
                                        const std::vector<std::string>& places,
                                        const std::string& entry, std::string& looked);

// The folder that holds assets/ for the running program: `given` (its --assets) when not empty,
// else the first that holds it of `installed`, relative to an installed program's folder (its
// bin/), and `built`, relative to its folder in the build tree. Empty when there is none;
// `error` then says why in one line.
std::string chooseAssetRoot(const std::string& given, const std::string& installed,
                            const std::string& built, std::string& error);

}  // namespace plat
