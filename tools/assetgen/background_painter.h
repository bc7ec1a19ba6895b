#pragma once
// Placeholder backgrounds: rooms with a wall, a floor and the room's name; close-up surfaces
// (wood, marble, wallpaper, felt, piano); transparent overlays (the bar mask, shadows).
#include "canvas.h"
#include "resource_file.h"
#include "text_painter.h"

namespace assetgen {

Canvas paintBackground(const BackgroundSpec& bg, TextPainter& text);

// The tileset: a grid of numbered, coloured tiles.
Canvas paintTileset(const TilesetSpec& tileset, TextPainter& text);

}  // namespace assetgen
