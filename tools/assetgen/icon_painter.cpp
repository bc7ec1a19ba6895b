#include "icon_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

struct Point {
    double x, y;
};

// A convex polygon, its corners given clockwise on screen, with antialiased edges: a pixel's
// coverage comes from its distance to the nearest edge it lies beyond.
void fillConvex(Canvas& c, const std::vector<Point>& corners, Rgba colour) {
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    for (int y = int(std::floor(y0)); y < int(std::ceil(y1)); ++y)
        for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
            double d = -1e9;  // signed distance, negative inside
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Point a = corners[i], b = corners[(i + 1) % corners.size()];
                const double ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
                d = std::max(d, ((x + 0.5 - a.x) * ey - (y + 0.5 - a.y) * ex) / len);
            }
            c.blend(x, y, colour, std::clamp(0.5 - d, 0.0, 1.0));
        }
}

Rgba mix(Rgba a, Rgba b, double t) {
    auto m = [t](std::uint8_t p, std::uint8_t q) { return std::uint8_t(p + (q - p) * t + 0.5); };
    return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

}  // namespace

Canvas paintIcon(int size) {
    Canvas c(size, size);
    const double s = size;
    // Every shape in fractions of the side, so each size is the same drawing.
    auto box = [s](double x, double y, double w, double h) {
        return Rect{x * s, y * s, w * s, h * s};
    };
    const Rgba skyTop{52, 38, 98, 255}, skyBottom{14, 10, 32, 255};
    auto sky = [&](int, int y) { return mix(skyTop, skyBottom, (y + 0.5) / s); };

    c.fillShape(box(0, 0, 1, 1), 0.2 * s, false, sky);
    // The crescent: the moon, then the sky again over most of it.
    c.fillShape(box(0.58, 0.1, 0.26, 0.26), 0, true, Rgba{243, 230, 176, 255});
    c.fillShape(box(0.52, 0.06, 0.25, 0.25), 0, true, sky);

    const Rgba wall{112, 78, 60, 255}, roof{62, 36, 40, 255}, lit{255, 211, 107, 255};
    c.fillRect(box(0.22, 0.5, 0.56, 0.36), wall);
    fillConvex(c, {{0.14 * s, 0.53 * s}, {0.5 * s, 0.24 * s}, {0.86 * s, 0.53 * s}}, roof);
    c.fillRect(box(0.64, 0.28, 0.07, 0.14), roof);  // the chimney
    c.fillShape(box(0.29, 0.58, 0.13, 0.11), 0.015 * s, false, lit);
    c.fillShape(box(0.58, 0.58, 0.13, 0.11), 0.015 * s, false, lit);
    // The door, and its keyhole.
    c.fillShape(box(0.44, 0.66, 0.12, 0.2), 0.03 * s, false, Rgba{40, 26, 20, 255});
    c.fillShape(box(0.485, 0.72, 0.03, 0.03), 0, true, lit);
    fillConvex(c,
               {{0.492 * s, 0.74 * s},
                {0.508 * s, 0.74 * s},
                {0.515 * s, 0.79 * s},
                {0.485 * s, 0.79 * s}},
               lit);
    return c;
}

std::string iconPath(int size) {
    const std::string px = std::to_string(size);
    return "icons/hicolor/" + px + "x" + px + "/apps/swingmere.png";
}

}  // namespace assetgen
