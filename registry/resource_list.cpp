/*
 * Builds the load-ordered resource list once from compact id tables and derives each entry's file
 * names on demand. buildList() turns the tables into entries, asking animationOrder() for the
 * sprites' animation ids, and sorts them with loadsBefore(). Later callers of resourceList() share
 * that one sorted list. An entry stores only its kind, id and animations, so files() is where
 * names and map keys are formed.
 */
#include "registry/resource_list.h"

#include <algorithm>
#include <utility>

namespace registry {

namespace {

// The count drives the default numbering from 0 to images - 1; sprites with a case of their own in
// animationOrder() ignore it.
struct SpriteCount {
    int id;
    int images;
};

// Sprites with their number of animation images.
constexpr SpriteCount kSprites[] = {
    {22, 10},  {63, 1},   {65, 1},   {67, 1},   {71, 1},   {73, 1},   {75, 1},   {183, 28},
    {186, 1},  {224, 16}, {315, 1},  {343, 1},  {372, 1},  {374, 1},  {424, 1},  {426, 1},
    {428, 1},  {430, 1},  {432, 2},  {434, 1},  {436, 1},  {438, 8},  {441, 1},  {445, 1},
    {447, 1},  {449, 1},  {451, 2},  {453, 1},  {455, 1},  {460, 8},  {479, 1},  {494, 1},
    {496, 1},  {500, 1},  {510, 1},  {556, 4},  {581, 1},  {611, 1},  {617, 1},  {634, 2},
    {643, 1},  {645, 1},  {675, 1},  {683, 3},  {699, 1},  {767, 1},  {843, 1},  {853, 1},
    {878, 1},  {883, 1},  {886, 2},  {888, 2},  {890, 2},  {892, 1},  {894, 1},  {896, 1},
    {898, 6},  {900, 6},  {903, 1},  {905, 1},  {907, 1},  {909, 1},  {912, 3},  {914, 1},
    {916, 1},  {918, 4},  {920, 5},  {923, 4},  {925, 12}, {928, 1},  {930, 1},  {932, 1},
    {934, 1},  {936, 1},  {938, 1},  {940, 1},  {942, 2},  {944, 12}, {946, 3},  {949, 3},
    {951, 1},  {953, 2},  {955, 1},  {957, 1},  {959, 1},  {962, 1},  {964, 3},  {967, 1},
    {969, 1},  {971, 1},  {973, 1},  {975, 1},  {977, 1},  {979, 2},  {981, 1},  {983, 1},
    {985, 1},  {987, 4},  {989, 2},  {991, 1},  {993, 5},  {995, 3},  {997, 1},  {1000, 1},
    {1002, 1}, {1004, 1}, {1006, 1}, {1008, 1}, {1010, 1}, {1013, 1}, {1015, 1}, {1017, 1},
    {1019, 1}, {1023, 2}, {1027, 1}, {1029, 1}, {1031, 2},
};

constexpr int kBackgrounds[] = {25,  59,  204, 392, 403, 439, 508, 511, 523, 526, 533, 544,
                                571, 592, 602, 646, 647, 769, 774, 781, 786, 809, 818, 835,
                                881, 884, 901, 910, 921, 926, 947, 960, 965, 998, 1011};

constexpr int kFonts[] = {457, 505, 502, 629, 630, 628, 612, 613, 615, 632, 631, 658, 659, 609};

constexpr int kTileset = 768;

// Ids that leave the same remainder modulo 512: the first of each pair loads first.
constexpr std::pair<int, int> kTiesFirst[] = {
    {571, 59},  {372, 884}, {374, 886}, {424, 936},  {426, 938},  {940, 428},  {942, 430},
    {432, 944}, {946, 434}, {439, 951}, {953, 441},  {957, 445},  {447, 959},  {965, 453},
    {455, 967}, {969, 457}, {991, 479}, {494, 1006}, {496, 1008}, {1017, 505}, {511, 1023},
};

// Sprites whose animation ids do not simply run 0, 1, 2, ...
std::vector<int> animationOrder(int sprite, int images) {
    std::vector<int> ids;
    // Both ends are included: run(4, 18) appends 15 ids.
    auto run = [&](int from, int to) {
        for (int i = from; i <= to; ++i) ids.push_back(i);
    };
    switch (sprite) {
        case 22:
            ids = {0, 16, 1, 17, 4, 5, 12, 13, 14, 15};
            break;
        // Ids 75 to 96 give 22 images and the six low ids after them make 28, the count in
        // kSprites.
        case 183:
            run(75, 96);
            ids.insert(ids.end(), {41, 43, 45, 48, 54, 55});
            break;
        case 224:
            ids = {0};
            run(4, 18);
            break;
        case 964:
            ids = {0, 10, 15};
            break;
        default:
            run(0, images - 1);
    }
    return ids;
}

// Compares remainders first: 1027 leaves 3, so it loads before 22. std::sort needs a consistent
// order, so a tied pair gets matching answers whichever side it is asked from.
bool loadsBefore(const ResourceEntry& a, const ResourceEntry& b) {
    if (a.id % 512 != b.id % 512) return a.id % 512 < b.id % 512;
    // 571 and 59 both leave 59; the table puts 571 first, against ascending id.
    for (auto [first, second] : kTiesFirst) {
        if (a.id == first && b.id == second) return true;
        if (a.id == second && b.id == first) return false;
    }
    return a.id < b.id;  // no other ties exist
}

std::vector<ResourceEntry> buildList() {
    std::vector<ResourceEntry> list;
    for (auto [id, images] : kSprites)
        list.push_back({ResourceKind::Sprite, id, animationOrder(id, images)});
    for (int id : kBackgrounds) list.push_back({ResourceKind::Background, id, {}});
    for (int id : kFonts) list.push_back({ResourceKind::Font, id, {}});
    list.push_back({ResourceKind::Tileset, kTileset, {}});
    // The ids are distinct, so no two entries compare equal and the order of the pushes above does
    // not affect the result.
    std::sort(list.begin(), list.end(), loadsBefore);
    return list;
}

}  // namespace

// Sprite 964, with animations 0, 10 and 15, yields three files, the first named "sprite-964-0.png"
// under the key "964-0.png".
std::vector<ResourceFile> ResourceEntry::files() const {
    const std::string n = std::to_string(id);
    switch (kind) {
        case ResourceKind::Sprite: {
            std::vector<ResourceFile> out;
            for (int a : animations) {
                std::string key = n + "-" + std::to_string(a) + ".png";
                out.push_back({"sprite-" + key, key, false});
            }
            return out;
        }
        case ResourceKind::Background:
            return {{"background-" + n + "-0.png", n + "-0.png", false}};
        case ResourceKind::Font:
            // The descriptor comes before its picture and is the only file marked as text.
            return {{"font-" + n + ".fnt", n + ".fnt", true},
                    {"font-" + n + ".png", n + ".png", false}};
        case ResourceKind::Tileset:
            return {{"tileset-" + n + ".png", n + ".png", false}};
    }
    return {};
}

const std::vector<ResourceEntry>& resourceList() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const std::vector<ResourceEntry> list = buildList();
    return list;
}

}  // namespace registry
