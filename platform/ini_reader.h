#pragma once
// The reader of the deployment settings files (the game's swingmere.ini, the host's
// swingmere-host.ini), on inih: "[section]" lines, "name = value" lines ("name: value" too),
// whole-line "#" or ";" comments. Sections, names and values come trimmed; a value wrapped in
// double quotes comes without them. A ";" later in a line belongs to the value, a value has one
// line, and a line that is neither a section, a value nor a comment is passed over.
#include <functional>
#include <string_view>

namespace plat {

using IniValue =
    std::function<void(std::string_view section, std::string_view name, std::string_view value)>;

// Calls `onValue` for every "name = value" line in file order ("" the section before any).
void readIni(std::string_view text, const IniValue& onValue);

}  // namespace plat
