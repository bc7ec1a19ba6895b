/*
 * Draws into one RGBA byte buffer, with every write passing through set, which replaces a pixel,
 * or blend, which mixes into it. Both test the clip rectangle first, and that test is also their
 * only bounds check, so the clip must stay within the canvas. Shapes and lines work out each
 * pixel's distance to the edge and turn it into a coverage for blend. Clip calls affect only the
 * drawing that follows them.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Sizes below 1 become 1, so the buffer is not empty. The clip and buffer use width_ and height_,
// which must therefore stay declared before them.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      clipX1_(width_),
      clipY1_(height_),
      pixels_(std::size_t(width_) * std::size_t(height_) * 4, 0) {}

// Reading ignores the clip; outside the canvas it gives transparent black.
Rgba Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgba{0, 0, 0, 0};
    const std::uint8_t* p = &pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
}

// Cut to the canvas, which keeps set and blend inside the buffer. A rectangle wholly outside
// leaves an empty clip, and nothing is drawn.
void Canvas::setClip(int x, int y, int w, int h) {
    clipX0_ = std::max(0, x);
    clipY0_ = std::max(0, y);
    clipX1_ = std::min(width_, x + w);
    clipY1_ = std::min(height_, y + h);
}

void Canvas::intersectClip(int x, int y, int w, int h) {
    clipX0_ = std::max(clipX0_, x);
    clipY0_ = std::max(clipY0_, y);
    clipX1_ = std::min(clipX1_, x + w);
    clipY1_ = std::min(clipY1_, y + h);
}

// Takes the values unchecked, so they must come from clip() on this canvas or on one no larger.
void Canvas::restoreClip(const Clip& c) {
    clipX0_ = c.x0;
    clipY0_ = c.y0;
    clipX1_ = c.x1;
    clipY1_ = c.y1;
}

void Canvas::resetClip() {
    clipX0_ = clipY0_ = 0;
    clipX1_ = width_;
    clipY1_ = height_;
}

bool Canvas::inClip(int x, int y) const {
    return x >= clipX0_ && y >= clipY0_ && x < clipX1_ && y < clipY1_;
}

void Canvas::set(int x, int y, Rgba c) {
    if (!inClip(x, y)) return;
    std::uint8_t* p = &pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// The colour is divided by the resulting alpha because it is stored unmultiplied. Red at coverage
// 0.5 over a transparent pixel stays 255 with alpha 128; over opaque black it becomes 128 with
// alpha 255. The early return for a zero source alpha also keeps that divisor above zero.
void Canvas::blend(int x, int y, Rgba c, double coverage) {
    if (!inClip(x, y) || coverage <= 0) return;
    double sa = c.a / 255.0 * std::min(1.0, coverage);
    if (sa <= 0) return;
    std::uint8_t* p = &pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    double da = p[3] / 255.0;
    double oa = sa + da * (1 - sa);
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        return std::uint8_t(std::clamp((s * sa + d * da * (1 - sa)) / oa + 0.5, 0.0, 255.0));
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = std::uint8_t(std::clamp(oa * 255 + 0.5, 0.0, 255.0));
}

void Canvas::fill(Rgba c) {
    for (int y = clipY0_; y < clipY1_; ++y)
        for (int x = clipX0_; x < clipX1_; ++x) set(x, y, c);
}

// Each touched pixel is painted whole, without soft edges: x = 1.5 and w = 2 cover columns 1 to 3.
void Canvas::fillRect(const Rect& r, Rgba c) {
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.x + r.w)), y1 = int(std::ceil(r.y + r.h));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) blend(x, y, c);
}

void Canvas::clearRect(const Rect& r) {
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.x + r.w)), y1 = int(std::ceil(r.y + r.h));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) set(x, y, Rgba{0, 0, 0, 0});
}

void Canvas::fillShape(const Rect& r, double radius, bool ellipse, Rgba c) {
    fillShape(r, radius, ellipse, [c](int, int) { return c; });
}

void Canvas::fillShape(const Rect& r, double radius, bool ellipse,
                       const std::function<Rgba(int, int)>& colourAt) {
    // An empty rectangle would make the ellipse divide by a zero half-size.
    if (r.w <= 0 || r.h <= 0) return;
    double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    double hx = r.w / 2, hy = r.h / 2;
    radius = std::clamp(radius, 0.0, std::min(hx, hy));
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.x + r.w)), y1 = int(std::ceil(r.y + r.h));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            double px = x + 0.5 - cx, py = y + 0.5 - cy;
            double d;  // signed distance in pixels, negative inside
            if (ellipse) {
                double nx = px / hx, ny = py / hy;
                double k = std::sqrt(nx * nx + ny * ny);
                // Exact for a circle; for other ellipses an approximation scaled by the shorter
                // half-axis.
                d = (k - 1) * std::min(hx, hy);
            } else {
                // Distance to the rectangle shrunk by the radius, less the radius. For 20 by 10
                // with radius 4, the centre offset (9.5, 0.5) gives 3.5 - 4 = -0.5, full coverage,
                // while the corner (9.5, 4.5) gives 4.95 - 4 = 0.95, none.
                double qx = std::abs(px) - (hx - radius), qy = std::abs(py) - (hy - radius);
                double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
                d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
            }
            double cov = std::clamp(0.5 - d, 0.0, 1.0);
            if (cov > 0) blend(x, y, colourAt(x, y), cov);
        }
    }
}

void Canvas::line(double x0, double y0, double x1, double y1, double width, Rgba c) {
    double half = width / 2;
    int bx0 = int(std::floor(std::min(x0, x1) - half - 1)),
        by0 = int(std::floor(std::min(y0, y1) - half - 1));
    int bx1 = int(std::ceil(std::max(x0, x1) + half + 1)),
        by1 = int(std::ceil(std::max(y0, y1) + half + 1));
    double dx = x1 - x0, dy = y1 - y0;
    double len2 = dx * dx + dy * dy;
    for (int y = by0; y <= by1; ++y) {
        for (int x = bx0; x <= bx1; ++x) {
            double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // The nearest point on the segment, clamped to its ends, which rounds the caps. A line
            // of zero length uses its start and draws a dot.
            double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0;
            double ex = px - t * dx, ey = py - t * dy;
            double d = std::sqrt(ex * ex + ey * ey) - half;
            double cov = std::clamp(0.5 - d, 0.0, 1.0);
            if (cov > 0) blend(x, y, c, cov);
        }
    }
}

void Canvas::blitCoverage(const std::uint8_t* cov, int w, int h, int pitch, int x, int y, Rgba c) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            std::uint8_t v = cov[j * pitch + i];
            if (v) blend(x + i, y + j, c, v / 255.0);
        }
}

}  // namespace assetgen
