#pragma once
// The drawing context handed to drawing listeners. It appends items to the frame's display
// list. Origin and opacity are set by the engine before each listener; font, colours and
// stroke width carry over between drawers within a frame.
#include <optional>
#include <string>

#include "engine/value.h"
#include "platform/display_list.h"

namespace eng {

class Engine;
class Actor;
class BitmapFont;

// The actor's current frame as the engine draws it (its scale, rotation, tint and brightness),
// top-left at (x, y) and wholly opaque; nothing when it has no animation or no picture.
std::optional<plat::ImageItem> actorFrame(const Actor& actor, double x, double y);

class Graphics {
  public:
    Graphics(Engine& engine, plat::DisplayList& list) : engine_(engine), list_(list) {}

    // Frame start: origin (0,0), opacity 1, default font, black, width 1.
    void resetForFrame();
    // Before each listener.
    void beginDrawer(double originX, double originY, plat::Drawer drawer);

    void setOpacity(double o) { opacity_ = o; }
    double opacity() const { return opacity_; }
    // Moves the origin to the stage's top-left, with no actor attached.
    void toScreen() { originX_ = originY_ = 0; }
    void translate(double dx, double dy) {
        originX_ += dx;
        originY_ += dy;
    }
    double originX() const { return originX_; }
    double originY() const { return originY_; }

    // Font by id; an id with no font keeps the current one. -1 is the engine default.
    void setFont(int fontId);
    int font() const { return fontId_; }
    void setColor(plat::Color c) { color_ = c; }
    plat::Color color() const { return color_; }
    void setStrokeWidth(double w) { strokeWidth_ = w; }
    double strokeWidth() const { return strokeWidth_; }

    void fillRect(double x, double y, double w, double h);
    void strokeRect(double x, double y, double w, double h);
    void fillRoundRect(double x, double y, double w, double h, double cornerW, double cornerH);
    void strokeRoundRect(double x, double y, double w, double h, double cornerW, double cornerH);
    void fillCircle(double cx, double cy, double r);
    void strokeCircle(double cx, double cy, double r);
    void drawLine(double x1, double y1, double x2, double y2);
    // One line of text, top-left at (x, y), in the current font, its letter spacing and opacity.
    void drawString(const std::string& text, double x, double y);
    // The actor's current frame as the engine draws it (its scale and rotation), top-left at (x,
    // y).
    void drawActorImage(const Actor& actor, double x, double y);
    // The actor's current frame at its own size, unscaled and unrotated.
    void drawActorFrameUnscaled(const Actor& actor, double x, double y, double opacity);

    // Appends an item as drawn by `drawer` (the engine's own drawing of actors and backgrounds).
    void emit(plat::Drawer drawer, plat::ImageItem item);

    // Measures in the current font: width without spacing, cut to whole pixels; line height.
    int textWidth(const std::string& text) const;
    int fontHeight() const;

  private:
    void shape(plat::Shape s, bool filled, double x, double y, double w, double h, double cw = 0,
               double ch = 0);
    const BitmapFont* currentFont() const;

    Engine& engine_;
    plat::DisplayList& list_;
    plat::Drawer drawer_;
    double originX_ = 0, originY_ = 0;
    double opacity_ = 1;
    int fontId_ = -1;
    plat::Color color_{0, 0, 0, 255};
    double strokeWidth_ = 1;
};

}  // namespace eng
