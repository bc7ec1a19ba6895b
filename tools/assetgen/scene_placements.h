#pragma once
// Where the scenes (assets/data/scenes/*.json) put their actors, as the pictures need it: the
// smallest height scale each sprite is drawn at, and, for every background, the stage areas its
// scenes cover with actors, so that writing on it goes where nothing hides it.
#include <filesystem>
#include <utility>
#include <vector>

#include "resource_file.h"

namespace assetgen {

struct SceneLayout {
    int id = 0;
    std::vector<int> backgrounds;
    std::vector<Rect> covered;  // every look of every placed actor, the arrows where they move to
    std::vector<std::pair<int, double>> heightScales;  // sprite id, height scale of one placement
};

// Reads every scene file of `folder`; throws std::runtime_error naming a file that cannot be read.
std::vector<SceneLayout> readSceneLayouts(const std::filesystem::path& folder,
                                          const ResourceFile& resources);

// Lowers each sprite's drawScale to the smallest height scale a scene places it at, and hands
// each background the areas its scenes cover.
void applySceneLayouts(ResourceFile& resources, const std::filesystem::path& folder);

}  // namespace assetgen
