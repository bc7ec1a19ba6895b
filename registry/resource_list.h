#pragma once
// The list of every picture and bitmap font the game fetches at start-up: 117 sprites,
// 35 backgrounds, 14 fonts and the tileset, in the order they are loaded, with their files and
// the resource-map key of each file.
#include <string>
#include <vector>

namespace registry {

enum class ResourceKind { Sprite, Background, Font, Tileset };

struct ResourceFile {
    std::string name;   // "sprite-22-16.png"
    std::string key;    // "22-16.png": the name without its kind word
    bool text = false;  // a font descriptor; everything else is an image
};

struct ResourceEntry {
    ResourceKind kind = ResourceKind::Sprite;
    int id = 0;
    std::vector<int> animations;  // sprites only, in fetch order

    // The entry's files, in fetch order.
    std::vector<ResourceFile> files() const;
};

// All entries in load order: ascending id modulo 512, ties as the game has always taken them.
const std::vector<ResourceEntry>& resourceList();

// Every resource id of the game (sounds and actor types included), the divisor of the
// list's progress: it takes the bar from 15 to 41 only.
inline constexpr int kResourceCount = 310;

// The progress reported after the entry with 0-based index n: 15 + floor(50 n / 310).
constexpr int resourceProgress(int n) {
    return 15 + 50 * n / kResourceCount;
}

}  // namespace registry
