#pragma once
// What one frame shows: a flat list of drawing items in paint order. The engine builds it,
// the SDL platform renders it and the test platform records it.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/image.h"

namespace plat {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

// Who drew an item: an actor (type id and name) or a scene-level script, for tests.
struct Drawer {
    int actorType = -1;
    std::string script;
    bool operator==(const Drawer&) const = default;
};

struct ImageItem {
    ImagePtr image;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // part of the image
    double x = 0, y = 0;                         // unscaled top-left on the stage
    double w = 0, h = 0;                         // unscaled size
    double scaleX = 1, scaleY = 1;               // about the centre
    double angle = 0;                            // degrees, clockwise, about the centre
    double opacity = 1;
    Color tint{0, 0, 0, 0};                             // a = strength 0..255
    double brightness = 0;                              // -1..1 added to every channel
    bool operator==(const ImageItem&) const = default;  // the same picture, not equal pixels
};

struct Glyph {
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    double x = 0, y = 0;  // stage position of the glyph's top-left
    bool operator==(const Glyph&) const = default;
};

struct TextItem {
    ImagePtr image;  // the font's glyph image
    int font = -1;   // font id, -1 the engine default
    std::string text;
    double x = 0, y = 0;
    double spacing = 0;
    double opacity = 1;
    std::vector<Glyph> glyphs;
    bool operator==(const TextItem&) const = default;
};

enum class Shape { Rect, RoundRect, Circle, Line };

struct ShapeItem {
    Shape shape = Shape::Rect;
    bool filled = true;
    double x = 0, y = 0, w = 0, h = 0;  // rect; circle: centre x,y and radius w; line: x,y to w,h
    double cornerW = 0, cornerH = 0;    // corner ellipse of a rounded rectangle
    double strokeWidth = 1;
    Color color;
    double opacity = 1;
    bool operator==(const ShapeItem&) const = default;
};

// How a shape is drawn: by default filled, square-cornered and opaque.
struct ShapeStyle {
    bool filled = true;
    double strokeWidth = 1;
    double cornerW = 0, cornerH = 0;
    double opacity = 1;
};

// The one maker of shape items, for the engine's drawing calls and the host's own boxes.
inline ShapeItem makeShape(Shape shape, double x, double y, double w, double h, Color color,
                           const ShapeStyle& style = {}) {
    ShapeItem s;
    s.shape = shape;
    s.filled = style.filled;
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.cornerW = style.cornerW;
    s.cornerH = style.cornerH;
    s.strokeWidth = style.strokeWidth;
    s.color = color;
    s.opacity = style.opacity;
    return s;
}

struct DrawItem {
    Drawer drawer;
    std::variant<ImageItem, TextItem, ShapeItem> what;
    bool operator==(const DrawItem&) const = default;
};

struct DisplayList {
    Color background{0, 0, 0, 255};
    std::vector<DrawItem> items;
    void clear() {
        items.clear();
        background = Color{0, 0, 0, 255};
    }
    // Whether the two frames show the same: a window need not draw a frame it shows already.
    bool operator==(const DisplayList&) const = default;
};

}  // namespace plat
