/*
 * Computes the scale and offset that place the stage in a window, and inverts them for a pointer
 * position. A mapping starts as scale 1 at the window's top-left, and each mode changes just the
 * fields it needs.
 */
#include "platform/scale_mode.h"

#include <algorithm>

namespace plat {

StageMapping stageMapping(ScaleMode mode, int windowW, int windowH) {
    StageMapping m;
    switch (mode) {
        case ScaleMode::NoScaleTopLeft:
            break;
        case ScaleMode::ShowAllTop: {
            // The smaller ratio keeps the whole stage visible. A 1600 x 480 window gives min(2, 1)
            // = 1 and an offset of (1600 - 800) / 2 = 400.
            double s = std::min(double(windowW) / kStageWidth, double(windowH) / kStageHeight);
            m.scaleX = m.scaleY = s;
            m.offsetX = (windowW - kStageWidth * s) / 2;  // centred across, aligned to the top
            break;
        }
        case ScaleMode::ExactFit:
            m.scaleX = double(windowW) / kStageWidth;
            m.scaleY = double(windowH) / kStageHeight;
            break;
    }
    return m;
}

std::optional<std::pair<double, double>> windowToStage(ScaleMode mode, int windowW, int windowH,
                                                       double wx, double wy) {
    StageMapping m = stageMapping(mode, windowW, windowH);
    double sx = (wx - m.offsetX) / m.scaleX;
    double sy = (wy - m.offsetY) / m.scaleY;
    // The far edges lie outside: at scale 2 with no offset, x = 1599 gives 799.5 and x = 1600
    // gives nothing.
    if (sx < 0 || sy < 0 || sx >= kStageWidth || sy >= kStageHeight) return std::nullopt;
    return std::make_pair(sx, sy);
}

}  // namespace plat
