/*
 * Paints a placeholder picture for a sprite animation as a strip of frames side by side. The entry
 * point clips the canvas to one frame at a time and has the layers painted from the back: border,
 * fill or stripes, door panels or a figure, marks, label, and last the holes. Boxes in the
 * specification are relative to one frame, so they are shifted by the frame's left edge before
 * use. Lettering goes through the shared text painter, which picks a size from the limits given
 * here.
 */
#include "sprite_painter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Rgba kindColour(const std::string& kind) {
    if (kind == "item") return {217, 169, 58, 255};
    if (kind == "furniture") return {138, 90, 52, 255};
    if (kind == "door") return {110, 59, 38, 255};
    if (kind == "arrow") return {59, 111, 182, 255};
    if (kind == "button") return {47, 143, 131, 255};
    if (kind == "character") return {125, 79, 158, 255};
    if (kind == "piece") return {78, 154, 74, 255};
    if (kind == "overlay") return {32, 32, 32, 255};
    if (kind == "flag") return {204, 204, 204, 255};
    if (kind == "effect") return {224, 122, 42, 255};
    return {128, 128, 128, 255};
}

namespace {

Rect offset(const Rect& r, double dx, double dy) {
    return Rect{r.x + dx, r.y + dy, r.w, r.h};
}

// The size stops at 0, so a small rect gives an empty one and not a negative size, though its
// corner still moves in by the full amount.
Rect shrink(const Rect& r, double by) {
    return Rect{r.x + by, r.y + by, std::max(0.0, r.w - 2 * by), std::max(0.0, r.h - 2 * by)};
}

Rgba letteringFor(Rgba fill) {
    return luminance(fill) > 0.55 ? Rgba{26, 20, 16, 255} : Rgba{250, 246, 236, 255};
}

void drawDoorPanels(Canvas& c, const Rect& inner, Rgba fill) {
    Rgba line = shade(fill, -0.35);
    double pw = inner.w * 0.7, px = inner.x + (inner.w - pw) / 2;
    Rect upper{px, inner.y + inner.h * 0.08, pw, inner.h * 0.36};
    Rect lower{px, inner.y + inner.h * 0.52, pw, inner.h * 0.38};
    for (const Rect& p : {upper, lower}) {
        c.fillShape(p, 6, false, line);
        c.fillShape(shrink(p, 2), 5, false, shade(fill, 0.06));
    }
    // The knob sits at 48% of the height, in the gap between the panels, which end at 44% and
    // start at 52%.
    double r = std::max(3.0, inner.w * 0.04);
    c.fillShape(Rect{inner.x + inner.w * 0.86 - r, inner.y + inner.h * 0.48 - r, 2 * r, 2 * r}, 0,
                true, Rgba{214, 178, 80, 255});
}

// Head and shoulders, so that people read as people; returns the space left for the label.
Rect drawFigure(Canvas& c, const Rect& inner, Rgba fill) {
    Rgba body = shade(fill, -0.28);
    double s = std::min(inner.w, inner.h);
    double hr = s * 0.17;
    double cx = inner.x + inner.w / 2;
    double headY = inner.y + inner.h * 0.08;
    c.fillShape(Rect{cx - hr, headY, 2 * hr, 2 * hr * 1.1}, 0, true, body);
    double bw = inner.w * 0.62, top = headY + 2 * hr * 1.1 + inner.h * 0.02;
    // The body ends at 72% of the height and the label space starts at 62%, so the two overlap. In
    // an area of 100 by 100 the head spans 8 to 45.4 and the body 47.4 to 72.
    c.fillShape(Rect{cx - bw / 2, top, bw, inner.h * 0.62 - (top - inner.y) + inner.h * 0.1},
                bw * 0.3, false, body);
    return Rect{inner.x, inner.y + inner.h * 0.62, inner.w, inner.h * 0.36};
}

void paintFrame(Canvas& c, const SpriteSpec& sprite, const AnimationSpec& anim, int index,
                int frame, TextPainter& text) {
    const double ox = double(frame) * anim.width;
    if (anim.alpha == 0) return;  // invisible actors keep a transparent picture of their size
    const Rgba base = sprite.colour ? *sprite.colour : kindColour(sprite.kind);
    const std::uint8_t alpha = std::uint8_t(anim.alpha);
    // Looks of one sprite differ a little in shade, besides their labels.
    const Rgba fill = withAlpha(shade(base, 0.08 - 0.06 * (index % 4)), alpha);
    const Rgba border = withAlpha(shade(base, -0.5), alpha);

    Rect shape = anim.inset ? *anim.inset : Rect{0, 0, double(anim.width), double(anim.height)};
    shape = offset(shape, ox, 0);
    // Every second frame is 2 narrower and starts 2 lower with its foot in place, so the animation
    // visibly moves.
    if (anim.frames > 1 && frame % 2 == 1)
        shape = Rect{shape.x + 1, shape.y + 2, shape.w - 2, shape.h - 2};
    const double small = std::min(shape.w, shape.h);
    const double bw = small >= 40 ? 3 : small >= 16 ? 2 : small >= 12 ? 1 : 0;
    const double radius = anim.round ? 0 : std::clamp(small * 0.15, 2.0, 18.0);
    const bool framed = sprite.kind != "overlay" && bw > 0;

    // Letters never smaller on the stage than a player reads, however small the picture is drawn;
    // signs and plaques are framed marks on an otherwise transparent picture.
    const int floor = text.sizeForLetterHeight(kMinStageLetterHeight / sprite.drawScale);
    if (anim.bare) {
        for (const Mark& m : anim.marks) {
            Rect box = offset(m.box, ox, 0);
            Rgba mfill = m.fill ? withAlpha(*m.fill, alpha) : Rgba{44, 36, 30, alpha};
            c.fillShape(box, 8, false, Rgba{18, 14, 10, std::uint8_t(alpha * 0.9)});
            c.fillShape(shrink(box, 3), 6, false, mfill);
            // The floor is in picture pixels: a sprite drawn at half scale needs letters twice as
            // tall here. drawFitted keeps to it even where the text then does not fit.
            text.drawFitted(c, shrink(box, 6), m.label, letteringFor(mfill),
                            int(std::clamp(box.h * 0.6, 8.0, 28.0)), floor);
        }
        return;
    }

    Rect inner = shape;
    if (framed) {
        c.fillShape(shape, radius, anim.round, border);
        inner = shrink(shape, bw);
    }
    if (!anim.stripes.empty()) {
        const auto n = double(anim.stripes.size());
        const Rect in = inner;
        const auto& stripes = anim.stripes;
        const bool vertical = anim.vertical;
        c.fillShape(inner, std::max(0.0, radius - bw), anim.round, [&](int x, int y) {
            // Measured at pixel centres: with three stripes in a height of 30, row 10 gives 0.35,
            // times 3 is 1.05, so stripe 1. The clamp keeps the index inside the list at the
            // edges.
            double t = vertical ? (x + 0.5 - in.x) / in.w : (y + 0.5 - in.y) / in.h;
            auto k = std::size_t(std::clamp(std::floor(t * n), 0.0, n - 1));
            return withAlpha(stripes[k], alpha);
        });
    } else {
        c.fillShape(inner, std::max(0.0, radius - bw), anim.round, fill);
    }

    Rect labelBox = shrink(inner, std::max(2.0, bw + 2));
    if (sprite.kind == "door" && inner.w >= 40 && inner.h >= 80) drawDoorPanels(c, inner, fill);
    if (sprite.kind == "character" && inner.w >= 30 && inner.h >= 30 && !anim.labelBox)
        labelBox = drawFigure(c, inner, fill);

    for (const Mark& m : anim.marks) {
        Rect box = offset(m.box, ox, 0);
        Rgba mfill = m.fill ? withAlpha(*m.fill, alpha) : withAlpha(shade(fill, 0.35), alpha);
        c.fillShape(box, 4, false, withAlpha(shade(base, -0.55), alpha));
        c.fillShape(shrink(box, 2), 3, false, mfill);
        text.drawFitted(c, shrink(box, 3), m.label, letteringFor(mfill),
                        int(std::clamp(box.h * 0.7, 8.0, 40.0)), floor);
    }

    if (anim.labelBox) labelBox = offset(*anim.labelBox, ox, 0);
    // The label sits on a light or dark ground; the stripes of a flag get a plate behind it.
    Rgba ground = fill;
    if (!anim.stripes.empty() && !anim.label.empty() && labelBox.h >= 12) {
        Rect plate{labelBox.x, labelBox.y + labelBox.h * 0.6, labelBox.w, labelBox.h * 0.4};
        ground = Rgba{250, 250, 250, 215};
        c.fillShape(plate, 4, false, ground);
        labelBox = shrink(plate, 1);
    }
    // The lettering colours are opaque, so on a faint picture the label would stand out more than
    // the thing itself; below about half opacity it is left off.
    if (anim.alpha >= 128)
        text.drawFitted(c, labelBox, anim.label, letteringFor(ground),
                        int(std::clamp(labelBox.h * 0.45, 8.0, 30.0)), floor);

    // Cut last, so that a hole also goes through marks and label.
    for (const Rect& h : anim.holes) c.clearRect(offset(h, ox, 0));
}

}  // namespace

Canvas paintAnimation(const SpriteSpec& sprite, const AnimationSpec& anim, int index,
                      TextPainter& text) {
    // A ready picture brings its own size; the width, height and frame count of the animation are
    // not applied to it.
    if (anim.painted) return *anim.painted;
    Canvas c(anim.width * anim.frames, anim.height);
    for (int f = 0; f < anim.frames; ++f) {
        // Keeps a frame's marks and letters from spilling into its neighbour on the strip;
        // drawFitted narrows this clip and then puts it back.
        c.setClip(f * anim.width, 0, anim.width, anim.height);
        paintFrame(c, sprite, anim, index, f, text);
    }
    c.resetClip();
    return c;
}

}  // namespace assetgen
