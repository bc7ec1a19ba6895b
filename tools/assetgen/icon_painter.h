#pragma once
// The game's icon for the desktop's menus: an old house at night under a crescent moon, its
// windows lit and a keyhole in its door, on a rounded square that is transparent at its corners.
#include <string>

#include "canvas.h"

namespace assetgen {

// The sizes the desktop's icon theme takes, in pixels.
inline constexpr int kIconSizes[] = {64, 128, 256};

// The same drawing at every size.
Canvas paintIcon(int size);

// The file of the icon of this size under the asset root, laid out as the desktop's icon theme
// folders are ("icons/hicolor/64x64/apps/swingmere.png").
std::string iconPath(int size);

}  // namespace assetgen
