#pragma once
// Which row of an episode's object-name file names which item key, the file's name, and the
// label font by language (captions, the menu's labels and the reset panel share it).
#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace core {

// Row of the object-name file that names `key` in `episode`; none for a key the episode's
// table lacks or an episode without a table.
std::optional<int> captionRow(const std::string& episode, const std::string& key);
// "<LANG>obj<episode>.txt".
std::string objectNameFile(const std::string& language, const std::string& episode);
// The same for `LENGUAGE` and `quenmar` as the game attributes hold them now.
std::string objectNameFile(eng::Engine& engine);
// The label font of the language (core::kFontTable).
int labelFont(const std::string& language);

}  // namespace core
