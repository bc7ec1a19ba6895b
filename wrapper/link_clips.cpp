/*
 * Sets four clips in a row below the stage and uses the same rectangles for presses and for
 * drawing. Addresses are copied from the settings at construction. Pictures sit in a second array
 * under the same index as their clip, so drawing works before they are loaded, or if one is
 * missing, by falling back to shapes.
 */
#include "wrapper/link_clips.h"

#include "wrapper/host_pictures.h"

namespace wrapper {

namespace {

constexpr double kTop = plat::kStageHeight + 4;

}  // namespace

// Gaps are 8 wide: 488 + 72 + 8 = 568, where the second clip starts.
LinkClips::LinkClips(const HostSettings& settings)
    : clips_{{
          {"Symbol2_12", {488, kTop, 72, 32}, settings.developerPage1},
          {"Symbol32copy10_18", {568, kTop, 72, 32}, settings.developerPage2},
          {"Symbol5copy2_17", {648, kTop, 72, 32}, settings.videoPage},
          {"Symbol183copy5_19", {728, kTop, 64, 32}, ""},  // the logo; its button an_btn
      }} {}

bool LinkClips::pointerDown(double x, double y, plat::Platform& runtime) const {
    for (const LinkClip& clip : clips_) {
        if (!clip.rect.contains(x, y)) continue;
        // An empty address opens nothing, yet the press still counts as taken.
        if (!clip.address.empty()) runtime.openUrl(clip.address);
        return true;
    }
    return false;
}

void LinkClips::loadPictures(plat::Platform& runtime) {
    for (size_t i = 0; i < clips_.size(); ++i)
        pictures_[i] = loadHostPicture(runtime, clips_[i].name);
}

void LinkClips::draw(plat::DisplayList& list) const {
    // Three colours serve four clips, so `i % 3` below keeps the index in range: clip 3 would take
    // colour 0.
    const plat::Color colours[] = {{70, 140, 220, 255}, {90, 170, 110, 255}, {210, 80, 70, 255}};
    for (size_t i = 0; i < clips_.size(); ++i) {
        const LinkClip& clip = clips_[i];
        if (pictures_[i]) {
            list.items.push_back(
                hostPictureItem(plat::Drawer{-1, clip.name}, pictures_[i], clip.rect));
            continue;
        }
        const Rect& r = clip.rect;
        // A clip with no address is a grey dot; the others are rounded boxes.
        plat::ShapeItem s = clip.address.empty()
                                ? plat::makeShape(plat::Shape::Circle, r.x + r.w / 2, r.y + r.h / 2,
                                                  r.h / 2, r.h, {200, 200, 210, 255})
                                : shapeOver(plat::Shape::RoundRect, r, colours[i % 3],
                                            {.cornerW = 8, .cornerH = 8});
        list.items.push_back({plat::Drawer{-1, clip.name}, s});
    }
}

}  // namespace wrapper
