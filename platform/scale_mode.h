#pragma once
// How the 800x480 stage maps onto the window, and back for the pointer.
#include <optional>
#include <utility>

namespace plat {

enum class ScaleMode { NoScaleTopLeft, ShowAllTop, ExactFit };

struct StageMapping {
    double scaleX = 1, scaleY = 1;
    double offsetX = 0, offsetY = 0;  // window position of the stage's top-left
};

constexpr int kStageWidth = 800;
constexpr int kStageHeight = 480;

// Where the stage lies in a window of the given size.
StageMapping stageMapping(ScaleMode mode, int windowW, int windowH);

// A window point in stage units, or nothing when it falls outside the stage (the bars).
std::optional<std::pair<double, double>> windowToStage(ScaleMode mode, int windowW, int windowH,
                                                       double wx, double wy);

}  // namespace plat
