#pragma once
// The parts of assets/data/resources.json the generators draw from: every sprite animation,
// background, font, tileset and sound, with the placeholder hints (label, marks, holes...).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"
#include "colour.h"

namespace assetgen {

struct Mark {
    Rect box;
    std::string label;
    std::optional<Rgba> fill;
};

struct AnimationSpec {
    int id = 0;
    std::string name;
    std::string label;
    int frames = 1;
    int width = 0, height = 0;
    bool round = false;            // "outline": "round"
    bool bare = false;             // "outline": "none": only the marks, on a transparent picture
    std::optional<Rect> inset;     // where the shape lies inside the frame
    std::optional<Rect> labelBox;  // where the label goes
    std::vector<Mark> marks;       // framed inner boxes (lock areas, close marks...)
    std::vector<Rect> holes;       // cut out to transparent (open furniture)
    std::vector<Rgba> stripes;     // flags
    bool vertical = false;
    int alpha = 255;
    std::shared_ptr<const Canvas> painted;  // a clue's picture, used as it stands
};

struct SpriteSpec {
    int id = 0;
    std::string kind;
    std::optional<Rgba> colour;
    double drawScale = 1;  // the smallest height scale the game draws it at ("drawScale", scenes)
    std::vector<AnimationSpec> animations;
};

struct BackgroundSpec {
    int id = 0;
    std::string name;
    std::string label;  // first line: the room's name; further lines: writing on the wall
    std::string style;  // room, surface, overlay, exterior
    std::string pattern;
    Rgba colour;
    int width = 800, height = 480;
    std::vector<Mark> marks;
    std::optional<Rect> noteBox;
    std::vector<Rect> covered;  // stage areas its scenes cover with actors (from the scene files)
};

struct FontSpec {
    int id = 0;
    std::string role;
    std::string face;
    int size = 16;
    std::vector<std::string> languages;  // whose texts the game draws in it ("EN", "RU", ...)
};

struct TilesetSpec {
    int id = 0;
    int width = 256, height = 256, tile = 32;
};

struct SoundSpec {
    int id = 0;
    bool music = false;
    std::string role;
};

// A picture of the wrapper's host (its strip's link clips, the stand-in advertisement), written
// as assets/host/<name>.png, apart from the game's pictures.
struct HostPictureSpec {
    std::string name;
    SpriteSpec look;  // one animation
};

struct ResourceFile {
    std::vector<SpriteSpec> sprites;
    std::vector<HostPictureSpec> hostPictures;
    std::vector<BackgroundSpec> backgrounds;
    std::vector<FontSpec> fonts;
    std::vector<TilesetSpec> tilesets;
    std::vector<SoundSpec> sounds;

    // Throws std::runtime_error naming the first entry that cannot be read.
    static ResourceFile parse(const std::string& json);
};

}  // namespace assetgen
