#pragma once
// An RGBA picture (straight alpha) with the few antialiased shapes the placeholder art needs.
#include <cstdint>
#include <functional>
#include <vector>

#include "colour.h"

namespace assetgen {

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

class Canvas {
  public:
    Canvas(int width, int height);  // fully transparent

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }  // row-major RGBA
    Rgba at(int x, int y) const;

    // Drawing outside the clip rectangle is dropped (frames of one strip stay apart).
    struct Clip {
        int x0, y0, x1, y1;
    };
    void setClip(int x, int y, int w, int h);
    void intersectClip(int x, int y, int w, int h);
    Clip clip() const { return {clipX0_, clipY0_, clipX1_, clipY1_}; }
    void restoreClip(const Clip& c);
    void resetClip();

    // Source-over with `coverage` (0..1) scaling the source alpha.
    void blend(int x, int y, Rgba c, double coverage = 1);
    void set(int x, int y, Rgba c);

    void fill(Rgba c);
    void fillRect(const Rect& r, Rgba c);
    void clearRect(const Rect& r);
    // Rounded rectangle with corner radius (or, with `ellipse`, the ellipse inscribed in r),
    // its colour chosen per pixel.
    void fillShape(const Rect& r, double radius, bool ellipse,
                   const std::function<Rgba(int, int)>& colourAt);
    void fillShape(const Rect& r, double radius, bool ellipse, Rgba c);
    void line(double x0, double y0, double x1, double y1, double width, Rgba c);
    // An 8-bit coverage bitmap (a glyph) in colour c with its top-left at (x, y).
    void blitCoverage(const std::uint8_t* cov, int w, int h, int pitch, int x, int y, Rgba c);

  private:
    bool inClip(int x, int y) const;
    int width_, height_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_, clipY1_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace assetgen
