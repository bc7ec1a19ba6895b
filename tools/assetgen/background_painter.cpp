/*
 * Paints a background or tileset spec onto a new Canvas and returns it. One base painter is chosen
 * by style, and for surfaces by pattern; the hotspot marks go over it, and then, except on
 * exteriors and overlays, the name plaque and the wall writing. Those two share one label: its
 * first line is the name, the rest the writing. The plaque looks for a place clear of actors,
 * marks and the note box, so these must be in the spec before painting starts.
 */
#include "background_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/utf8.h"
#include "random_source.h"

namespace assetgen {

namespace {

constexpr double kWallBottom = 300;
constexpr double kFloorTop = 312;

std::string firstLine(const std::string& label) {
    return label.substr(0, label.find('\n'));
}

std::string restLines(const std::string& label) {
    auto nl = label.find('\n');
    return nl == std::string::npos ? std::string() : label.substr(nl + 1);
}

// Backgrounds are drawn at their own size.
int readable(TextPainter& text) {
    return text.sizeForLetterHeight(kMinStageLetterHeight);
}

// Gives 0 up to a, 1 from b on and a smooth curve between. With a = 0.3, b = 1.2 and x = 0.75, t
// is 0.5 and so is the result. a and b must differ, as their difference is the divisor.
double smoothstep(double a, double b, double x) {
    double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The place for a w x h plaque nearest the top centre that none of the scenes' actors, the
// marks and the wall writing cover; the top centre itself when there is none.
Rect freeSpot(const BackgroundSpec& bg, double w, double h) {
    std::vector<Rect> taken = bg.covered;
    for (const Mark& m : bg.marks) taken.push_back(m.box);
    if (bg.noteBox) taken.push_back(*bg.noteBox);
    // The tested rectangle reaches 4 pixels past the plaque on each side; as shared edges do not
    // count as overlap, exactly 4 pixels of air is enough.
    const Rect gap{-4, -4, 8, 8};  // keep a little air around the plaque
    Rect best{(bg.width - w) / 2, 8, w, h};
    double bestCost = -1;
    // The limit of 380 keeps a found place above row 385, where paintMask starts its inventory
    // strip.
    for (double y = 8; y + h <= 380; y += 4)
        for (double x = 8; x + w <= bg.width - 8; x += 4) {
            Rect r{x + gap.x, y + gap.y, w + gap.w, h + gap.h};
            if (std::any_of(taken.begin(), taken.end(),
                            [&](const Rect& t) { return overlaps(r, t); }))
                continue;
            // A pixel down costs as much as three sideways. On an 800-wide background a 200-wide
            // plaque moved 40 aside at y = 8 costs 40, while a centred one at y = 24 costs 48, so
            // the first wins.
            double cost = std::abs(x + w / 2 - bg.width / 2.0) + 3 * (y - 8);
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = Rect{x, y, w, h};
            }
        }
    return best;
}

void namePlaque(Canvas& c, const BackgroundSpec& bg, const std::string& name, TextPainter& text) {
    if (name.empty()) return;
    std::u32string u;
    for (char32_t cp : plat::decodeUtf8(name)) u.push_back(cp);
    // The 44 covers the text box's 10-pixel insets plus some slack. A text of 60 pixels would give
    // 104 and is raised to 150; one of 300 would give 344 and is held to 320, which leaves
    // drawFitted a 300-pixel box.
    const double w = std::clamp(text.lineWidth(u, 28) + 44.0, 150.0, 320.0);
    Rect plaque = freeSpot(bg, w, 44);
    c.fillShape(plaque, 10, false, Rgba{20, 16, 12, 200});
    c.fillShape(Rect{plaque.x + 3, plaque.y + 3, plaque.w - 6, plaque.h - 6}, 8, false,
                Rgba{236, 222, 190, 40});
    text.drawFitted(c, Rect{plaque.x + 10, plaque.y + 4, plaque.w - 20, plaque.h - 8}, name,
                    Rgba{245, 236, 214, 255}, 28, readable(text));
}

void wallWriting(Canvas& c, const BackgroundSpec& bg, TextPainter& text) {
    std::string notes = restLines(bg.label);
    if (notes.empty()) return;
    Rect box = bg.noteBox ? *bg.noteBox : Rect{200, 150, 400, 60};
    c.fillShape(box, 6, false, Rgba{28, 34, 30, 235});
    c.fillShape(Rect{box.x + 3, box.y + 3, box.w - 6, box.h - 6}, 4, false, Rgba{44, 54, 48, 255});
    text.drawFitted(c, Rect{box.x + 8, box.y + 5, box.w - 16, box.h - 10}, notes,
                    Rgba{236, 236, 226, 255}, 26, readable(text));
}

void hotspotMarks(Canvas& c, const BackgroundSpec& bg, TextPainter& text) {
    for (const Mark& m : bg.marks) {
        Rgba fill = m.fill ? *m.fill : withAlpha(shade(bg.colour, -0.35), 230);
        c.fillShape(m.box, 8, false, Rgba{18, 14, 10, 230});
        c.fillShape(Rect{m.box.x + 3, m.box.y + 3, m.box.w - 6, m.box.h - 6}, 6, false, fill);
        Rgba ink = luminance(fill) > 0.55 ? Rgba{26, 20, 16, 255} : Rgba{245, 238, 220, 255};
        text.drawFitted(c, Rect{m.box.x + 6, m.box.y + 4, m.box.w - 12, m.box.h - 8}, m.label, ink,
                        26, readable(text));
    }
}

void paintRoom(Canvas& c, const BackgroundSpec& bg) {
    const Rgba wall = bg.colour;
    const Rgba stripe = shade(wall, 0.05);
    for (int y = 0; y < int(kWallBottom); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Wallpaper stripes and a little light from above.
            Rgba px = (x / 25) % 2 ? stripe : wall;
            c.set(x, y, shade(px, -0.18 * y / kWallBottom));
        }
    c.fillRect(Rect{0, 228, double(c.width()), 7}, shade(wall, -0.3));
    c.fillRect(Rect{0, 235, double(c.width()), 2}, shade(wall, 0.2));
    // Neither pixel loop writes the twelve rows from 300 to 311, so without this strip the new
    // canvas would stay transparent here.
    c.fillRect(Rect{0, kWallBottom, double(c.width()), kFloorTop - kWallBottom},
               shade(wall, -0.55));
    const Rgba floor = Rgba{92, 64, 42, 255};
    for (int y = int(kFloorTop); y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, shade(floor, -0.25 + 0.2 * (y - kFloorTop) / 168));
    // Floorboards: seams closer together towards the wall.
    double y = kFloorTop;
    for (int row = 0; y < c.height(); ++row) {
        double h = 10 + row * 5;
        c.line(0, y, c.width(), y, 1.5, Rgba{40, 26, 16, 200});
        for (double x = (row % 2) * 90.0; x < c.width(); x += 180)
            c.line(x, y, x, std::min<double>(y + h, c.height()), 1.2, Rgba{40, 26, 16, 160});
        y += h;
    }
}

// Each plank takes two random numbers, shade and then phase. An added draw would shift the
// sequence and change the planks below it.
void paintPlanks(Canvas& c, Rgba colour, std::uint64_t seed) {
    RandomSource rnd(seed);
    for (int row = 0; row * 60 < c.height(); ++row) {
        Rgba board = shade(colour, rnd.range(-0.12, 0.1));
        double phase = rnd.range(0, 6.28);
        for (int y = row * 60; y < std::min(c.height(), row * 60 + 60); ++y)
            for (int x = 0; x < c.width(); ++x) {
                double grain = std::sin(x * 0.03 + phase + std::sin(y * 0.35 + x * 0.004) * 1.5);
                c.set(x, y, shade(board, 0.05 * grain));
            }
        c.fillRect(Rect{0, row * 60.0, double(c.width()), 2}, shade(colour, -0.55));
    }
}

// Each of the 14 veins is a random walk of 60 steps of 14 pixels, turning at most half a radian
// per step. A walk may leave the canvas, which drops what falls outside.
void paintVeins(Canvas& c, Rgba colour, std::uint64_t seed) {
    c.fill(colour);
    RandomSource rnd(seed);
    for (int v = 0; v < 14; ++v) {
        double x = rnd.range(0, c.width()), y = rnd.range(0, c.height());
        double dir = rnd.range(0, 6.28);
        Rgba ink = withAlpha(shade(colour, -rnd.range(0.2, 0.45)), 150);
        for (int s = 0; s < 60; ++s) {
            double nx = x + std::cos(dir) * 14, ny = y + std::sin(dir) * 14;
            c.line(x, y, nx, ny, rnd.range(0.8, 2.2), ink);
            x = nx;
            y = ny;
            dir += rnd.range(-0.5, 0.5);
        }
    }
}

void paintStripes(Canvas& c, Rgba colour) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, (x / 40) % 2 ? shade(colour, 0.07) : shade(colour, -0.05));
    for (int x = 40; x < c.width(); x += 80)
        c.line(x, 0, x, c.height(), 1, Rgba{196, 164, 90, 120});
}

void paintBricks(Canvas& c, Rgba colour, std::uint64_t seed) {
    RandomSource rnd(seed);
    // This fill is the mortar: bricks of 56 x 26 in cells of 60 x 30 leave 4 pixels of it between
    // them.
    c.fill(shade(colour, -0.35));
    for (int row = 0; row * 30 < c.height(); ++row)
        for (int col = -1; col * 60 < c.width(); ++col) {
            // Odd rows are shifted by half a cell, which is why columns start at -1: there x is
            // -30 and the brick covers the left edge. In even rows that brick lies fully outside
            // the canvas but still uses up a random number.
            double x = col * 60 + (row % 2) * 30;
            c.fillShape(Rect{x + 2, row * 30.0 + 2, 56, 26}, 3, false,
                        shade(colour, rnd.range(-0.04, 0.1)));
        }
}

void paintFelt(Canvas& c, Rgba colour) {
    c.fill(Rgba{70, 44, 26, 255});
    Rect felt{24, 24, double(c.width()) - 48, double(c.height()) - 48};
    double cx = c.width() / 2.0, cy = c.height() / 2.0;
    c.fillShape(felt, 30, false, [&](int x, int y) {
        double d = std::hypot((x - cx) / cx, (y - cy) / cy);
        return shade(colour, -0.35 * smoothstep(0.3, 1.2, d));
    });
}

void paintFrame(Canvas& c, Rgba colour) {
    c.fill(colour);
    Rgba gold{176, 140, 70, 255};
    c.fillShape(Rect{18, 18, double(c.width()) - 36, double(c.height()) - 36}, 14, false, gold);
    c.fillShape(Rect{30, 30, double(c.width()) - 60, double(c.height()) - 60}, 10, false,
                shade(gold, -0.45));
    c.fillShape(Rect{36, 36, double(c.width()) - 72, double(c.height()) - 72}, 8, false, colour);
}

void paintPiano(Canvas& c, Rgba colour, TextPainter& text) {
    c.fill(colour);
    c.fillShape(Rect{120, 150, 560, 260}, 14, false, Rgba{14, 10, 8, 255});
    c.fillShape(Rect{130, 160, 540, 100}, 10, false, shade(colour, 0.1));
    text.drawFitted(c, Rect{140, 180, 520, 60}, "Piano", Rgba{214, 190, 130, 255}, 34,
                    readable(text));
    // The eight keys lie where the scene places the key shadows.
    const int xs[8] = {165, 223, 281, 339, 399, 458, 517, 575};
    for (int i = 0; i < 8; ++i) {
        c.fillShape(Rect{double(xs[i]), 279, 56, 110}, 4, false, Rgba{60, 56, 52, 255});
        c.fillShape(Rect{double(xs[i]) + 1, 280, 54, 108}, 3, false, Rgba{246, 242, 232, 255});
        text.drawFitted(c, Rect{double(xs[i]) + 4, 352, 48, 30}, std::to_string(i + 1),
                        Rgba{60, 50, 40, 255}, 22, readable(text));
    }
    // A loop of its own after the white keys, as each black key lies across two of them and the
    // right one would cover half of it.
    for (int i = 0; i < 7; ++i) {
        // No black key follows white keys 3 and 7, as between E and F and between B and C in an
        // octave from C to C.
        if (i == 2 || i == 6) continue;
        double x = (xs[i] + 56 + xs[i + 1]) / 2.0 - 14;
        c.fillShape(Rect{x, 279, 28, 62}, 3, false, Rgba{16, 14, 14, 255});
    }
}

void paintMask(Canvas& c) {
    // Transparent but for a dark strip behind the inventory bar and a thin frame.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            int edge = std::min({x, y, c.width() - 1 - x, c.height() - 1 - y});
            if (y >= 385)
                c.set(x, y, Rgba{12, 10, 12, 225});
            else if (edge < 4)
                c.set(x, y, Rgba{12, 10, 12, 170});
        }
    c.fillRect(Rect{0, 385, double(c.width()), 2}, Rgba{150, 120, 70, 255});
}

void paintVignette(Canvas& c, Rgba colour) {
    double cx = c.width() / 2.0, cy = c.height() / 2.0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            double d = std::hypot((x + 0.5 - cx) / cx, (y + 0.5 - cy) / cy);
            // Fully transparent up to a distance of 0.55, alpha about 100 at the middle of an
            // edge, and 170 in the corners, whose distance of about 1.41 is past 1.35.
            c.set(x, y, withAlpha(colour, std::uint8_t(170 * smoothstep(0.55, 1.35, d))));
        }
}

// Fills a shape with level top and bottom row by row, moving both side edges linearly from y0 to
// y1. For the roof, row 141 is half way from 96 to 186, so it runs from 298 to 502. If y1 equals
// y0 the loop does not run, so there is no division by zero.
void fillPolygonRow(Canvas& c, double y0, double y1, double leftTop, double rightTop,
                    double leftBottom, double rightBottom, Rgba colour) {
    for (int y = int(y0); y < int(y1); ++y) {
        double t = (y - y0) / (y1 - y0);
        double l = leftTop + (leftBottom - leftTop) * t,
               r = rightTop + (rightBottom - rightTop) * t;
        c.fillRect(Rect{l, double(y), r - l, 1}, colour);
    }
}

void paintHouse(Canvas& c, Rgba colour) {
    // The sky stays transparent: the scene's colour shows through.
    c.fillShape(Rect{610, 46, 64, 64}, 0, true, Rgba{232, 228, 206, 255});
    c.fillRect(Rect{0, 400, double(c.width()), 80}, Rgba{20, 24, 18, 255});
    Rgba wall = shade(colour, 0.1);
    fillPolygonRow(c, 96, 186, 400, 400, 196, 604, shade(colour, -0.3));
    c.fillRect(Rect{220, 186, 360, 214}, wall);
    c.fillRect(Rect{500, 70, 34, 70}, wall);
    Rgba lit{236, 200, 110, 255}, dark{40, 40, 54, 255};
    const double wx[3] = {250, 370, 490};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) {
            Rect w{wx[i], 210.0 + row * 90, 60, 56};
            c.fillRect(w, (row + i) % 3 == 1 ? lit : dark);
            c.line(w.x + 30, w.y, w.x + 30, w.y + 56, 3, wall);
            c.line(w.x, w.y + 28, w.x + 60, w.y + 28, 3, wall);
        }
    c.fillRect(Rect{380, 330, 40, 70}, Rgba{30, 20, 14, 255});
}

}  // namespace

// Unknown names do not fail: an unknown style becomes a room, an unknown overlay pattern the mask,
// an unknown surface pattern a plain fill.
Canvas paintBackground(const BackgroundSpec& bg, TextPainter& text) {
    Canvas c(bg.width, bg.height);
    // The id is the seed, so the random detail hangs on the background itself and not on the order
    // in which backgrounds are painted.
    const std::uint64_t seed = std::uint64_t(bg.id);
    if (bg.style == "overlay") {
        if (bg.pattern == "vignette")
            paintVignette(c, bg.colour);
        else
            paintMask(c);
    } else if (bg.style == "exterior") {
        paintHouse(c, bg.colour);
    } else if (bg.style == "surface") {
        if (bg.pattern == "planks")
            paintPlanks(c, bg.colour, seed);
        else if (bg.pattern == "veins")
            paintVeins(c, bg.colour, seed);
        else if (bg.pattern == "stripes")
            paintStripes(c, bg.colour);
        else if (bg.pattern == "bricks")
            paintBricks(c, bg.colour, seed);
        else if (bg.pattern == "felt")
            paintFelt(c, bg.colour);
        else if (bg.pattern == "frame")
            paintFrame(c, bg.colour);
        else if (bg.pattern == "piano")
            paintPiano(c, bg.colour, text);
        else
            c.fill(bg.colour);
    } else {
        paintRoom(c, bg);
    }
    // Marks must come after the base painter: painters such as paintRoom set whole areas pixel by
    // pixel and would wipe them out.
    hotspotMarks(c, bg, text);
    if (bg.style != "exterior" && bg.style != "overlay") {
        namePlaque(c, bg, firstLine(bg.label), text);
        wallWriting(c, bg, text);
    }
    return c;
}

Canvas paintTileset(const TilesetSpec& tileset, TextPainter& text) {
    Canvas c(tileset.width, tileset.height);
    // At least one tile is drawn even if the sheet is smaller than a tile; a remainder at the
    // right or bottom stays transparent. The tile size must not be zero.
    const int cols = std::max(1, tileset.width / tileset.tile),
              rows = std::max(1, tileset.height / tileset.tile);
    const Rgba palette[6] = {{92, 64, 42, 255}, {90, 75, 58, 255},  {74, 90, 72, 255},
                             {63, 70, 96, 255}, {100, 52, 52, 255}, {110, 104, 80, 255}};
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            int index = r * cols + k;
            Rect t{double(k * tileset.tile), double(r * tileset.tile), double(tileset.tile),
                   double(tileset.tile)};
            // Six hues in three shades, -0.1, 0 and 0.1, so the look repeats every 18 tiles. Tile
            // 8 has hue 2 and shade 0.
            Rgba fill = shade(palette[index % 6], 0.1 * ((index / 6) % 3) - 0.1);
            c.fillRect(t, shade(fill, -0.4));
            c.fillRect(Rect{t.x + 1, t.y + 1, t.w - 2, t.h - 2}, fill);
            text.drawFitted(c, Rect{t.x + 3, t.y + 3, t.w - 6, t.h - 6}, std::to_string(index),
                            Rgba{240, 236, 226, 255}, 12);
        }
    return c;
}

}  // namespace assetgen
