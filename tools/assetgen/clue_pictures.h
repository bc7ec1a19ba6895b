#pragma once
// The clues, drawn from the answers the puzzles check (puzzles/answers.h) and nowhere else: the
// notes' numbers, the writing on the kitchen and cellar walls, the corridor tiles' picture and
// the full frame's map of the wardrobe dots. Numbers, letters and pictures only, so that every
// clue reads the same in every language.
#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"
#include "resource_file.h"

namespace assetgen {

// Where a clue's writing goes: one look of a sprite, or (sprite 0) the wall of a background.
struct ClueText {
    int sprite = 0;
    std::string animation;
    int background = 0;
    std::string text;
};
std::vector<ClueText> clueTexts();

// The corridor tiles' picture, whole (four columns and three rows of 100 x 100 pieces): each of
// the mirror's pictures beside a slider, raised when the solved mirror shows the picture,
// lowered and struck out when it hides it.
constexpr int kTileSize = 100;
Canvas paintTilePicture();
// The piece "Animation k": the part of the whole picture in the slot that piece belongs in.
Canvas paintTile(const Canvas& whole, int picture);

// The wardrobe and its twelve dots as the murder room's scene data place them.
struct DotPlace {
    int num = 0;
    Rect box;
};
struct WardrobeWall {
    Rect wardrobe;
    std::vector<DotPlace> dots;
};
// Throws std::runtime_error when the file cannot be read or lacks the wardrobe or a dot.
WardrobeWall readWardrobeWall(const std::filesystem::path& sceneFile);
// The dots' map on the full frame: the wardrobe's outline with each dot at its place, drawn
// the side up the open wardrobe needs, inside `area` of a w x h picture; `drawnAt` receives
// where each dot went, by its number.
struct DotMap {
    Canvas picture;
    std::vector<DotPlace> drawnAt;
};
DotMap paintDotMap(const WardrobeWall& wall, int width, int height, const Rect& area);

// Writes every clue into `res`: the texts of clueTexts(), the tiles, the dots' map, and the
// closed wardrobe on the murder room's wall. Throws naming a clue the resource data lack.
void applyClues(ResourceFile& res, const std::filesystem::path& sceneFolder);

}  // namespace assetgen
