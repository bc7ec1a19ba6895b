/*
 * Turns drawing calls into items appended to the frame's display list, in call order. Shapes, text
 * and actor pictures add the current origin to their coordinates at the moment of the call, so
 * moving the origin later leaves earlier items where they are. Rectangles, circles and lines all
 * go through shape(), while actor pictures start from actorFrame(). resetForFrame() opens a frame,
 * then beginDrawer() must run before each listener, because the drawer it stores is stamped on
 * what that listener draws.
 */
#include "engine/graphics.h"

#include <algorithm>

#include "engine/actor.h"
#include "engine/engine.h"

namespace eng {

void Graphics::resetForFrame() {
    originX_ = originY_ = 0;
    opacity_ = 1;
    fontId_ = -1;
    color_ = plat::Color{0, 0, 0, 255};
    strokeWidth_ = 1;
}

void Graphics::beginDrawer(double ox, double oy, plat::Drawer drawer) {
    originX_ = ox;
    originY_ = oy;
    opacity_ = 1;
    drawer_ = std::move(drawer);
}

// Takes the item as given: neither the origin nor the current opacity is applied, so the caller
// passes final stage coordinates.
void Graphics::emit(plat::Drawer drawer, plat::ImageItem item) {
    list_.items.push_back({std::move(drawer), std::move(item)});
}

void Graphics::setFont(int fontId) {
    // -1 passes without a lookup, so a return to the default is accepted even when no font answers
    // to it; text then draws nothing and measures 0.
    if (fontId == -1 || engine_.fonts().font(fontId)) fontId_ = fontId;
}

const BitmapFont* Graphics::currentFont() const {
    return engine_.fonts().font(fontId_);
}

// Expects coordinates with the origin already added. Opacity is clamped here and not in
// setOpacity(), so opacity() still reads back 1.5 while the shape is drawn at 1.
void Graphics::shape(plat::Shape s, bool filled, double x, double y, double w, double h, double cw,
                     double ch) {
    const plat::ShapeStyle style{.filled = filled,
                                 .strokeWidth = strokeWidth_,
                                 .cornerW = cw,
                                 .cornerH = ch,
                                 .opacity = std::clamp(opacity_, 0.0, 1.0)};
    list_.items.push_back({drawer_, plat::makeShape(s, x, y, w, h, color_, style)});
}

void Graphics::fillRect(double x, double y, double w, double h) {
    shape(plat::Shape::Rect, true, originX_ + x, originY_ + y, w, h);
}
void Graphics::strokeRect(double x, double y, double w, double h) {
    shape(plat::Shape::Rect, false, originX_ + x, originY_ + y, w, h);
}
void Graphics::fillRoundRect(double x, double y, double w, double h, double cw, double ch) {
    shape(plat::Shape::RoundRect, true, originX_ + x, originY_ + y, w, h, cw, ch);
}
void Graphics::strokeRoundRect(double x, double y, double w, double h, double cw, double ch) {
    shape(plat::Shape::RoundRect, false, originX_ + x, originY_ + y, w, h, cw, ch);
}
void Graphics::fillCircle(double cx, double cy, double r) {
    // A circle passes its centre as x and y and its radius in the width slot; the height is unused
    // and stays 0.
    shape(plat::Shape::Circle, true, originX_ + cx, originY_ + cy, r, 0);
}
void Graphics::strokeCircle(double cx, double cy, double r) {
    shape(plat::Shape::Circle, false, originX_ + cx, originY_ + cy, r, 0);
}
void Graphics::drawLine(double x1, double y1, double x2, double y2) {
    // For a line the width and height slots hold the second end point, not a size, so the origin
    // is added there too: with origin (10, 20), a line from (0, 0) to (5, 5) goes out as 10, 20,
    // 15, 25.
    shape(plat::Shape::Line, false, originX_ + x1, originY_ + y1, originX_ + x2, originY_ + y2);
}

void Graphics::drawString(const std::string& text, double x, double y) {
    if (text.empty()) return;
    const BitmapFont* f = currentFont();
    if (!f) return;
    plat::TextItem item;
    item.image = f->image();
    item.font = fontId_;
    item.text = text;
    item.x = originX_ + x;
    item.y = originY_ + y;
    item.spacing = engine_.fonts().letterSpacing(fontId_);
    item.opacity = std::clamp(opacity_, 0.0, 1.0);
    std::vector<char32_t> missing;
    // Layout starts from item.x and item.y, which already include the origin, so the glyphs must
    // not be shifted again.
    item.glyphs = f->layout(text, item.x, item.y, item.spacing, &missing);
    for (char32_t cp : missing) engine_.fonts().reportMissingGlyph(fontId_, cp);
    list_.items.push_back({drawer_, std::move(item)});
}

std::optional<plat::ImageItem> actorFrame(const Actor& a, double x, double y) {
    const Animation* an = a.currentAnimation();
    if (!an) return std::nullopt;
    plat::ImageItem img;
    img.image = a.picture();
    if (!img.image) return std::nullopt;
    // Frames lie side by side in one strip: frame 3 of a 32-wide animation starts at 96.
    img.srcX = a.currentFrame() * an->width;
    img.srcW = an->width;
    img.srcH = an->height;
    img.x = x;
    img.y = y;
    img.w = an->width;
    img.h = an->height;
    img.scaleX = a.scaleX();
    img.scaleY = a.scaleY();
    img.angle = a.angle();
    img.tint = a.tint();
    img.brightness = a.brightness();
    return img;
}

void Graphics::drawActorImage(const Actor& a, double x, double y) {
    std::optional<plat::ImageItem> img = actorFrame(a, originX_ + x, originY_ + y);
    if (!img) return;
    img->opacity = std::clamp(opacity_, 0.0, 1.0);
    list_.items.push_back({drawer_, std::move(*img)});
}

void Graphics::drawActorFrameUnscaled(const Actor& a, double x, double y, double opacity) {
    std::optional<plat::ImageItem> img = actorFrame(a, originX_ + x, originY_ + y);
    if (!img) return;
    const plat::ImageItem plain;  // unscaled, unrotated, untinted
    img->scaleX = plain.scaleX;
    img->scaleY = plain.scaleY;
    img->angle = plain.angle;
    img->tint = plain.tint;
    img->brightness = plain.brightness;
    // The opacity argument is used alone; the context's own opacity does not multiply it.
    img->opacity = std::clamp(opacity, 0.0, 1.0);
    list_.items.push_back({drawer_, std::move(*img)});
}

int Graphics::textWidth(const std::string& text) const {
    const BitmapFont* f = currentFont();
    return f ? f->measure(text) : 0;
}

int Graphics::fontHeight() const {
    const BitmapFont* f = currentFont();
    return f ? f->lineHeight() : 0;
}

}  // namespace eng
