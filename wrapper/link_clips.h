#pragma once
// The wrapper's four link clips in the strip under the stage. Three open their page in the
// browser as the pointer goes down on them, at every press; the logo's button `an_btn` takes
// presses and does nothing.
#include <array>
#include <string>

#include "platform/display_list.h"
#include "platform/platform.h"
#include "wrapper/host_layout.h"
#include "wrapper/host_settings.h"

namespace wrapper {

struct LinkClip {
    const char* name;
    Rect rect;
    std::string address;  // "" for the logo
};

class LinkClips {
  public:
    explicit LinkClips(const HostSettings& settings);

    // A pointer-down at (x, y): the linking clip there opens its page (logofun2). True when a
    // clip, the logo included, lies there.
    bool pointerDown(double x, double y, plat::Platform& runtime) const;
    // Each clip shows its labelled picture once loaded, else a plain coloured shape.
    void loadPictures(plat::Platform& runtime);
    void draw(plat::DisplayList& list) const;
    const std::array<LinkClip, 4>& clips() const { return clips_; }

  private:
    std::array<LinkClip, 4> clips_;
    std::array<plat::ImagePtr, 4> pictures_;
};

}  // namespace wrapper
