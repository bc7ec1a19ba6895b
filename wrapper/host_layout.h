#pragma once
// Where the host's own things lie in its 800x520 window, in stage units: the 800x480 stage of
// the container at the top left, and a 40-pixel strip under it with the home button and the four
// link clips, so that nothing of the host covers the game.
#include "platform/display_list.h"
#include "platform/scale_mode.h"

namespace wrapper {

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

inline constexpr int kStripHeight = 40;
inline constexpr int kWindowWidth = plat::kStageWidth;
inline constexpr int kWindowHeight = plat::kStageHeight + kStripHeight;

inline constexpr Rect kStripRect{0, plat::kStageHeight, kWindowWidth, kStripHeight};
inline constexpr Rect kHomeRect{8, plat::kStageHeight + 4, 72, 32};

// A shape over a rectangle of the window (see plat::makeShape).
inline plat::ShapeItem shapeOver(plat::Shape shape, const Rect& r, plat::Color color,
                                 const plat::ShapeStyle& style = {}) {
    return plat::makeShape(shape, r.x, r.y, r.w, r.h, color, style);
}

// True for a point on the stage, where the game gets the pointer.
inline bool onStage(double x, double y) {
    return x >= 0 && y >= 0 && x < plat::kStageWidth && y < plat::kStageHeight;
}

}  // namespace wrapper
