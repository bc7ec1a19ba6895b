#pragma once
// The user's data folder for the save, the log and the settings, where the desktop's
// conventions put an application's data: $XDG_DATA_HOME/Swingmere/Swingmere, or
// ~/.local/share/Swingmere/Swingmere when XDG_DATA_HOME is unset, empty or not absolute.
// Found without SDL, so that a headless run never loads it; the window uses the same folder.
#include <string>

namespace plat {

// The folder, made (private to the user) when missing; empty when neither variable gives a
// place or it cannot be made.
std::string userDataFolder();

}  // namespace plat
