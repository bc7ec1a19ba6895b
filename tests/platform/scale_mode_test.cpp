#include "platform/scale_mode.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using plat::ScaleMode;

struct Case {
    ScaleMode mode;
    int windowW, windowH;
    double wx, wy;
    std::optional<std::pair<double, double>> stage;  // nothing: in the bars or outside
};

const char* name(ScaleMode m) {
    switch (m) {
        case ScaleMode::NoScaleTopLeft:
            return "none/top-left";
        case ScaleMode::ShowAllTop:
            return "show-all/top";
        case ScaleMode::ExactFit:
            return "exact-fit";
    }
    return "?";
}

TEST(PointerMapping, WindowPointsToStageUnits) {
    using P = std::pair<double, double>;
    const Case cases[] = {
        // The play window: every mode is the identity.
        {ScaleMode::NoScaleTopLeft, 800, 480, 10, 20, P{10, 20}},
        {ScaleMode::ShowAllTop, 800, 480, 799, 479, P{799, 479}},
        {ScaleMode::ExactFit, 800, 480, 0, 0, P{0, 0}},
        {ScaleMode::NoScaleTopLeft, 800, 480, 800, 10, std::nullopt},
        // No scale in a larger window: the stage stays top-left at its own size.
        {ScaleMode::NoScaleTopLeft, 1000, 600, 100, 100, P{100, 100}},
        {ScaleMode::NoScaleTopLeft, 1000, 600, 850, 100, std::nullopt},
        {ScaleMode::NoScaleTopLeft, 1000, 600, 100, 500, std::nullopt},
        // Show all, twice the size: uniform scale, no bars.
        {ScaleMode::ShowAllTop, 1600, 960, 200, 100, P{100, 50}},
        // Show all in a wide window: bars left and right, the stage centred across.
        {ScaleMode::ShowAllTop, 1000, 480, 50, 10, std::nullopt},
        {ScaleMode::ShowAllTop, 1000, 480, 100, 0, P{0, 0}},
        {ScaleMode::ShowAllTop, 1000, 480, 899, 479, P{799, 479}},
        {ScaleMode::ShowAllTop, 1000, 480, 900, 10, std::nullopt},
        // Show all in a tall window: aligned to the top, the bar below.
        {ScaleMode::ShowAllTop, 800, 600, 10, 470, P{10, 470}},
        {ScaleMode::ShowAllTop, 800, 600, 10, 490, std::nullopt},
        // Show all, half size: the lower half of the window is bar.
        {ScaleMode::ShowAllTop, 400, 480, 200, 120, P{400, 240}},
        {ScaleMode::ShowAllTop, 400, 480, 10, 300, std::nullopt},
        // Exact fit stretches each axis on its own and leaves no bars.
        {ScaleMode::ExactFit, 1600, 480, 400, 240, P{200, 240}},
        {ScaleMode::ExactFit, 400, 960, 100, 480, P{200, 240}},
        {ScaleMode::ExactFit, 400, 960, 399, 959, P{798, 479.5}},
        {ScaleMode::ExactFit, 400, 960, -1, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = plat::windowToStage(c.mode, c.windowW, c.windowH, c.wx, c.wy);
        SCOPED_TRACE(testing::Message() << name(c.mode) << " " << c.windowW << "x" << c.windowH
                                        << " at (" << c.wx << ", " << c.wy << ")");
        ASSERT_EQ(got.has_value(), c.stage.has_value());
        if (got) {
            EXPECT_DOUBLE_EQ(got->first, c.stage->first);
            EXPECT_DOUBLE_EQ(got->second, c.stage->second);
        }
    }
}

TEST(PointerMapping, DrawingAndPointerAgree) {
    // A stage point drawn through the mapping comes back to itself.
    for (ScaleMode m : {ScaleMode::NoScaleTopLeft, ScaleMode::ShowAllTop, ScaleMode::ExactFit}) {
        for (auto [w, h] : {std::pair{800, 480}, {1024, 768}, {1920, 1080}, {640, 960}}) {
            plat::StageMapping map = plat::stageMapping(m, w, h);
            double sx = 123.5, sy = 321.25;
            auto back = plat::windowToStage(m, w, h, map.offsetX + sx * map.scaleX,
                                            map.offsetY + sy * map.scaleY);
            ASSERT_TRUE(back.has_value()) << name(m) << " " << w << "x" << h;
            EXPECT_NEAR(back->first, sx, 1e-9);
            EXPECT_NEAR(back->second, sy, 1e-9);
        }
    }
}

}  // namespace
