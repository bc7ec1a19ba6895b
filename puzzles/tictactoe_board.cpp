#include "puzzles/tictactoe_board.h"

#include <array>

#include "engine/graphics.h"

namespace puzzles {

namespace {
struct GridLine {
    double x1, y1, x2, y2;
};
// Left and right verticals, then upper and lower horizontals, in the order they are drawn.
constexpr std::array<GridLine, 4> kGrid = {{
    {351, 29, 351, 377},
    {452, 29, 452, 377},
    {235, 159, 569, 159},
    {235, 261, 569, 261},
}};
constexpr double kStroke = 3;
}  // namespace

void SceneEvents_97::init() {
    onDraw([](eng::Graphics& g) {
        g.setOpacity(1);
        g.setColor(plat::Color{0, 0, 0, 255});
        g.setStrokeWidth(kStroke);
        for (const GridLine& l : kGrid) g.drawLine(l.x1, l.y1, l.x2, l.y2);
    });
}

}  // namespace puzzles
