/*
 * Paints one of four fixed pictures, chosen by name, onto a canvas of the common mirror size. Each
 * painter draws only its own subject and leaves the other pixels as the new canvas has them.
 * Nothing depends on time or outside state, so a name gives the same picture on each run.
 */
#include "mirror_pictures.h"

#include <cmath>
#include <stdexcept>

#include "random_source.h"

namespace assetgen {

const std::vector<std::string>& mirrorPictureNames() {
    static const std::vector<std::string> names = {"lui", "nero", "occhi", "sangue"};
    return names;
}

namespace {

void paintMan(Canvas& c) {
    // Drawn opaque, then made see-through as a whole, so overlapping parts do not show.
    const Rgba skin{206, 200, 190, 255};
    // Spans y 200 to 400 on a canvas 360 high, so the lower corners fall outside the picture.
    c.fillShape(Rect{30, 200, 200, 200}, 70, false, skin);  // shoulders, cut by the bottom edge
    c.fillRect(Rect{110, 150, 40, 60}, skin);               // neck
    c.fillShape(Rect{82, 50, 96, 120}, 0, true, skin);      // head
    c.fillShape(Rect{82, 44, 96, 46}, 0, true, Rgba{70, 60, 52, 255});  // hair
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Rgba p = c.at(x, y);
            // Scales alpha by 215/255: opaque pixels become 215 and empty ones stay 0.
            p.a = std::uint8_t(p.a * 215 / 255);
            c.set(x, y, p);
        }
}

void paintDark(Canvas& c) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Distance from the centre as a share of the half size, taking the larger of the two
            // axes, so the dark area is a rectangle and not an ellipse.
            double d = std::max(std::abs(x + 0.5 - cx) / cx, std::abs(y + 0.5 - cy) / cy);
            // Full strength up to 0.85, then a linear fade to nothing at the edge: d = 0.925 gives
            // about half.
            double a = d < 0.85 ? 1.0 : std::max(0.0, (1.0 - d) / 0.15);
            c.set(x, y, Rgba{4, 4, 8, std::uint8_t(235 * a)});
        }
}

void paintEyes(Canvas& c) {
    // The eye centres lie 32 pixels either side of the middle, x = 130; the later shapes go on top
    // of the earlier ones.
    for (double ex : {98.0, 162.0}) {
        c.fillShape(Rect{ex - 24, 96, 48, 26}, 0, true, Rgba{240, 236, 228, 240});
        c.fillShape(Rect{ex - 10, 99, 20, 20}, 0, true, Rgba{120, 20, 20, 255});
        c.fillShape(Rect{ex - 5, 104, 10, 10}, 0, true, Rgba{8, 6, 6, 255});
        c.fillShape(Rect{ex + 1, 103, 3, 3}, 0, true, Rgba{255, 255, 255, 220});
    }
}

void paintBlood(Canvas& c) {
    // The fixed seed keeps the streaks the same; adding or moving a draw changes the streaks after
    // it.
    RandomSource rnd(7);
    const Rgba blood{138, 6, 6, 225};
    for (int i = 0; i < 11; ++i) {
        double x = 14 + i * 22 + rnd.range(-6, 6);
        double len = rnd.range(60, 300);
        double w = rnd.range(4, 10);
        c.fillRect(Rect{x - w / 2, 0, w, len}, blood);
        // A drop 1.8 times as wide as its streak, begun a little above the streak's end so the two
        // join.
        c.fillShape(Rect{x - w * 0.9, len - w * 0.6, w * 1.8, w * 2.2}, 0, true, blood);
    }
    c.fillShape(Rect{0, -30, 260, 60}, 0, true, blood);
}

}  // namespace

Canvas paintMirrorPicture(const std::string& name) {
    Canvas c(kMirrorPictureWidth, kMirrorPictureHeight);
    if (name == "lui")
        paintMan(c);
    else if (name == "nero")
        paintDark(c);
    else if (name == "occhi")
        paintEyes(c);
    else if (name == "sangue")
        paintBlood(c);
    else
        throw std::runtime_error("no mirror picture named " + name);
    return c;
}

}  // namespace assetgen
