#include "wrapper/link_clips.h"

#include "wrapper/host_pictures.h"

namespace wrapper {

namespace {

constexpr double kTop = plat::kStageHeight + 4;

}  // namespace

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
    const plat::Color colours[] = {{70, 140, 220, 255}, {90, 170, 110, 255}, {210, 80, 70, 255}};
    for (size_t i = 0; i < clips_.size(); ++i) {
        const LinkClip& clip = clips_[i];
        if (pictures_[i]) {
            list.items.push_back(
                hostPictureItem(plat::Drawer{-1, clip.name}, pictures_[i], clip.rect));
            continue;
        }
        plat::ShapeItem s;
        s.x = clip.rect.x;
        s.y = clip.rect.y;
        s.w = clip.rect.w;
        s.h = clip.rect.h;
        if (clip.address.empty()) {
            s.shape = plat::Shape::Circle;
            s.x = clip.rect.x + clip.rect.w / 2;
            s.y = clip.rect.y + clip.rect.h / 2;
            s.w = clip.rect.h / 2;
            s.color = {200, 200, 210, 255};
        } else {
            s.shape = plat::Shape::RoundRect;
            s.cornerW = s.cornerH = 8;
            s.color = colours[i % 3];
        }
        list.items.push_back({plat::Drawer{-1, clip.name}, s});
    }
}

}  // namespace wrapper
