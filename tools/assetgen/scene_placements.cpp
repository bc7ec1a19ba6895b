/*
 * Reads the scene files in name order and works out which stage areas their actors cover and at
 * which height scales they are drawn. These results are then folded into the resource data:
 * covered boxes go to the backgrounds a scene shows, and the smallest scale goes to each sprite.
 * This has to happen after the resource data is parsed and before pictures are planned from it,
 * because it changes those structs in place.
 */
#include "scene_placements.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace assetgen {

using nlohmann::json;

namespace {

// The arrows move themselves to fixed places when their scene starts.
constexpr int kRightArrow = 70, kLeftArrow = 72;
constexpr double kRightArrowX = 740, kLeftArrowX = 0, kArrowY = 55;
// What the inventory bar's owner adds to its scenes: the options button and the item caption.
const Rect kOptionsButton{25, 0, 50, 50};
const Rect kCaption{70, 4, 170, 36};

// Objects the story lifts out of the way: how far each rises (the kitchen hatch to y 50, the
// manhole to y 282), so that nothing is written where they end up.
double rise(int type) {
    if (type == 927) return 39;
    if (type == 929) return 31;
    return 0;
}

// The axis-aligned box of a w x h picture at (x, y), scaled and turned about its centre.
Rect placedBox(double x, double y, double w, double h, double sx, double sy, double degrees) {
    const double cx = x + w / 2, cy = y + h / 2;
    const double a = degrees * 3.14159265358979 / 180;
    // Absolute values, since a negative scale only mirrors the picture.
    const double hw = std::abs(w * sx) / 2, hh = std::abs(h * sy) / 2;
    // The turned rectangle's half extents: 100 x 20 at 90 degrees has halves 50 and 10, which swap
    // to give a box of 20 x 100 about the same centre.
    const double ex = hw * std::abs(std::cos(a)) + hh * std::abs(std::sin(a));
    const double ey = hw * std::abs(std::sin(a)) + hh * std::abs(std::cos(a));
    return Rect{cx - ex, cy - ey, 2 * ex, 2 * ey};
}

}  // namespace

std::vector<SceneLayout> readSceneLayouts(const std::filesystem::path& folder,
                                          const ResourceFile& resources) {
    // Points into resources.sprites, so that vector must not grow or shrink while the map is in
    // use. If an id occurs twice, the later sprite wins.
    std::map<int, const SpriteSpec*> sprites;
    for (const SpriteSpec& s : resources.sprites) sprites[s.id] = &s;
    std::vector<std::filesystem::path> files;
    // With the error code a missing folder yields no files, and so no layouts, instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the layouts, and the file named in an error,
    // the same on each run.
    std::sort(files.begin(), files.end());

    std::vector<SceneLayout> out;
    for (const auto& file : files) {
        try {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            // A file that cannot be opened leaves the text empty, which the parser rejects, so it
            // too ends in the handler that names the file.
            text << in.rdbuf();
            const json doc = json::parse(text.str());
            SceneLayout layout;
            layout.id = doc.value("id", 0);
            for (const auto& l : doc.value("layers", json::array()))
                if (l.contains("background"))
                    layout.backgrounds.push_back(l["background"].get<int>());
            for (const auto& b : doc.value("behaviours", json::array()))
                if (b.value("name", "") == "invB") {
                    layout.covered.push_back(kOptionsButton);
                    layout.covered.push_back(kCaption);
                }
            for (const auto& a : doc.value("actors", json::array())) {
                const int type = a.at("type").get<int>();
                // Sprite ids are one above actor types: type 70 uses sprite 71.
                auto it = sprites.find(type + 1);
                // Actors without a sprite in the resource data cover nothing and give no scale.
                if (it == sprites.end()) continue;
                layout.heightScales.emplace_back(type + 1, std::abs(a.value("scaleY", 1.0)));
                double x = a.value("x", 0.0), y = a.value("y", 0.0);
                if (type == kRightArrow || type == kLeftArrow) {
                    x = type == kRightArrow ? kRightArrowX : kLeftArrowX;
                    y = kArrowY;
                }
                // Each animation adds its own box, as the actor may show any of them at that
                // place.
                for (const AnimationSpec& anim : it->second->animations) {
                    Rect box = placedBox(x, y, anim.width, anim.height, a.value("scaleX", 1.0),
                                         a.value("scaleY", 1.0), a.value("angle", 0.0));
                    // Moves the top up and adds the same amount to the height, so the bottom stays
                    // put and both the start and the raised place are covered: y 89, height 50 and
                    // rise 39 give y 50, height 89.
                    box.y -= rise(type);
                    box.h += rise(type);
                    layout.covered.push_back(box);
                }
            }
            out.push_back(std::move(layout));
        } catch (const std::exception& e) {
            throw std::runtime_error(file.string() + ": " + e.what());
        }
    }
    return out;
}

void applySceneLayouts(ResourceFile& resources, const std::filesystem::path& folder) {
    for (const SceneLayout& scene : readSceneLayouts(folder, resources)) {
        // A background used by several scenes gathers the boxes of them all. Calling this twice on
        // the same resources would add them twice.
        for (BackgroundSpec& bg : resources.backgrounds)
            if (std::find(scene.backgrounds.begin(), scene.backgrounds.end(), bg.id) !=
                scene.backgrounds.end())
                bg.covered.insert(bg.covered.end(), scene.covered.begin(), scene.covered.end());
        // Takes the minimum, so scales of 0.8 and 0.5 bring a drawScale of 1 down to 0.5, while
        // scales above 1 change nothing. A scale of 0 is ignored, which keeps drawScale above
        // zero.
        for (const auto& [sprite, scale] : scene.heightScales)
            for (SpriteSpec& s : resources.sprites)
                if (s.id == sprite && scale > 0) s.drawScale = std::min(s.drawScale, scale);
    }
}

}  // namespace assetgen
