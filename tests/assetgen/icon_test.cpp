// The desktop icon: one drawing at every size the icon theme takes, so a menu shows the same
// picture wherever it picks its size, on a square whose corners let the panel show through.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "icon_painter.h"

namespace {

using namespace assetgen;

std::array<double, 4> premultiplied(Rgba p) {
    const double a = p.a / 255.0;
    return {p.r * a, p.g * a, p.b * a, double(p.a)};
}

TEST(Icon, EverySizeIsTheSameDrawing) {
    const Canvas large = paintIcon(kIconSizes[std::size(kIconSizes) - 1]);
    for (int size : kIconSizes) {
        const Canvas icon = paintIcon(size);
        ASSERT_EQ(icon.width(), size);
        ASSERT_EQ(icon.height(), size);
        EXPECT_EQ(icon.at(0, 0).a, 0) << size << ": a transparent corner";
        EXPECT_EQ(icon.at(size / 2, size / 2).a, 255) << size;
        // The largest, averaged down to this size, differs little from this one.
        const int k = large.width() / size;
        double sum = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                std::array<double, 4> mean{};
                for (int j = 0; j < k; ++j)
                    for (int i = 0; i < k; ++i) {
                        const auto p = premultiplied(large.at(x * k + i, y * k + j));
                        for (int c = 0; c < 4; ++c) mean[c] += p[c] / (k * k);
                    }
                const auto q = premultiplied(icon.at(x, y));
                for (int c = 0; c < 4; ++c) sum += std::abs(mean[c] - q[c]) / 4;
            }
        EXPECT_LT(sum / (size * size), 6.0) << size << ": mean difference per pixel";
    }
}

}  // namespace
