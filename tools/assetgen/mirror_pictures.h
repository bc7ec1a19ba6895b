#pragma once
// The four layers of the mirror-slider puzzle, drawn over the mirror: "lui" (a man), "nero"
// (darkness), "occhi" (eyes), "sangue" (blood). Transparent around what they show.
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

constexpr int kMirrorPictureWidth = 260;
constexpr int kMirrorPictureHeight = 360;

// The names, in the order the sliders use them.
const std::vector<std::string>& mirrorPictureNames();

// Throws for a name not in mirrorPictureNames().
Canvas paintMirrorPicture(const std::string& name);

}  // namespace assetgen
