/*
 * Draws a display list into an SDL renderer through the stage-to-window mapping, caching a GPU
 * texture for each image, tint and brightness it meets. Each render() call first advances the
 * frame counter and stores the mapping, which the drawing helpers and the cache then read, so
 * those must be set before an item is drawn. Pictures and glyphs go through the shared texture
 * cache, while shapes become triangles in stage units and are mapped to output pixels when
 * submitted. Items are painted in list order inside a clip rectangle, and stale textures are swept
 * after the last one.
 */
#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace plat::sdl {

namespace {

// A texture not drawn for this many frames is dropped (about ten seconds of play).
constexpr std::uint64_t kKeepFrames = 650;

struct Point {
    double x, y;
};

// Rounds to nearest before clamping, so 127.5 gives 128, and sums that leave the byte range
// saturate instead of wrapping.
std::uint8_t clampByte(double v) {
    return std::uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

// Packs four bytes into one integer with red highest, so a tint can be part of a cache key; no two
// colours share a value.
std::uint32_t packColor(Color c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) |
           c.a;
}

// Points around an ellipse arc from angle a0 to a1 (radians, y down), `steps` segments.
void arc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double a0, double a1,
         int steps) {
    // Both ends are included, so `steps` segments add steps + 1 points.
    for (int i = 0; i <= steps; ++i) {
        double a = a0 + (a1 - a0) * i / steps;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

// Larger curves get more segments, within 16 to 128: radius 5 gives 13, raised to 16; radius 40
// gives 48; radius 200 gives 208, cut to 128.
int segmentsFor(double radius) {
    return std::clamp(int(radius) + 8, 16, 128);
}

// The outline of a rounded rectangle, clockwise from the top-left corner's start, with `steps`
// segments per corner.
std::vector<Point> roundRectPath(double x, double y, double w, double h, double rx, double ry,
                                 int steps) {
    // Radii stop at half the side, so opposite corners meet at most and never cross.
    rx = std::clamp(rx, 0.0, w / 2);
    ry = std::clamp(ry, 0.0, h / 2);
    const double pi = std::numbers::pi;
    std::vector<Point> p;
    // With y down, pi to 1.5 pi runs from the left edge up to the top one. The path always has 4 *
    // (steps + 1) points, even when a radius is 0 and a corner's points coincide, and ring()
    // relies on that count.
    arc(p, x + rx, y + ry, rx, ry, pi, 1.5 * pi, steps);
    arc(p, x + w - rx, y + ry, rx, ry, 1.5 * pi, 2 * pi, steps);
    arc(p, x + w - rx, y + h - ry, rx, ry, 0, 0.5 * pi, steps);
    arc(p, x + rx, y + h - ry, rx, ry, 0.5 * pi, pi, steps);
    return p;
}

std::vector<Point> ellipsePath(double cx, double cy, double r) {
    std::vector<Point> p;
    int n = segmentsFor(r);
    // Stops before n, since the first point is not repeated; the mesh closes the outline itself.
    for (int i = 0; i < n; ++i) {
        double a = 2 * std::numbers::pi * i / n;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

std::vector<Point> rectPath(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// Triangles in stage units, coloured, ready to be mapped to the output.
class Mesh {
  public:
    explicit Mesh(SDL_Color c) : color_(c) {}

    // A convex outline filled as a fan from its centroid.
    void fillConvex(const std::vector<Point>& p) {
        // Fewer than three points enclose no area, and this also keeps the division below away
        // from an empty outline.
        if (p.size() < 3) return;
        Point c{0, 0};
        for (auto& q : p) c = {c.x + q.x, c.y + q.y};
        c = {c.x / double(p.size()), c.y / double(p.size())};
        // The modulo joins the last point to the first. A four-point rectangle gives four
        // triangles around its centre.
        for (size_t i = 0; i < p.size(); ++i) tri(c, p[i], p[(i + 1) % p.size()]);
    }
    // The band between two closed outlines with the same number of points.
    void ring(const std::vector<Point>& outer, const std::vector<Point>& inner) {
        // The inner outline is indexed by the outer one's size without a check, so both must have
        // equally many points, listed from the same angle, or the band would twist.
        size_t n = outer.size();
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            quad(outer[i], outer[j], inner[j], inner[i]);
        }
    }
    void quad(Point a, Point b, Point c, Point d) {
        tri(a, b, c);
        tri(a, c, d);
    }
    // Maps the collected points to output pixels and submits them in one call, all in the mesh's
    // single colour.
    void draw(SDL_Renderer* r, const StageMapping& m) {
        if (verts_.empty()) return;
        std::vector<SDL_Vertex> v;
        v.reserve(verts_.size());
        for (auto& p : verts_) {
            SDL_Vertex sv{};
            sv.position.x = float(m.offsetX + p.x * m.scaleX);
            sv.position.y = float(m.offsetY + p.y * m.scaleY);
            sv.color = color_;
            v.push_back(sv);
        }
        // With no index list, SDL takes each run of three vertices as a triangle, which is why
        // tri() is the one place that adds points. No texture is bound, so the vertex colour alone
        // is painted.
        SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), nullptr, 0);
    }

  private:
    void tri(Point a, Point b, Point c) {
        verts_.push_back(a);
        verts_.push_back(b);
        verts_.push_back(c);
    }
    SDL_Color color_;
    std::vector<Point> verts_;
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

// The textures belong to the SDL renderer, which therefore has to outlive this object; it is not
// destroyed here.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
}

void SdlRenderer::render(const DisplayList& list, const StageMapping& mapping, int outW, int outH,
                         int rowsBelow) {
    ++frame_;
    map_ = mapping;
    SDL_Rect stage{int(std::lround(mapping.offsetX)), int(std::lround(mapping.offsetY)),
                   int(std::lround(kStageWidth * mapping.scaleX)),
                   int(std::lround((kStageHeight + rowsBelow) * mapping.scaleY))};
    // Keeps the right and bottom edges inside the output when the scaled stage, or its rounding,
    // reaches past them.
    stage.w = std::min(stage.w, outW - stage.x);
    stage.h = std::min(stage.h, outH - stage.y);
    // A background picture that paints every pixel of the stage leaves nothing for the fill
    // to show, nor for the clear when the stage is the whole output (no bars around it).
    // A stage that is the whole output is filled by the clear itself, in its background colour.
    const bool covered = coversStage(list, rowsBelow);
    // True when no bars are left around the stage. At scale 1, a stage 800 wide in an output 1000
    // wide at offset 100 leaves bars on both sides, so the output is cleared to black and the
    // stage filled separately.
    const bool whole = stage.x <= 0 && stage.y <= 0 && stage.w >= outW && stage.h >= outH;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (!covered || !whole) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (whole)
            SDL_SetRenderDrawColor(renderer_, list.background.r, list.background.g,
                                   list.background.b, 255);
        else
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Items may reach outside the stage; the clip keeps them off the bars. It includes the rows
    // below the stage when there are any.
    SDL_RenderSetClipRect(renderer_, &stage);
    if (!covered && !whole) {
        SDL_SetRenderDrawColor(renderer_, list.background.r, list.background.g, list.background.b,
                               255);
        SDL_RenderFillRect(renderer_, &stage);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const DrawItem& item : list.items) {
        if (auto* img = std::get_if<ImageItem>(&item.what)) {
            drawImage(*img);
        } else if (auto* text = std::get_if<TextItem>(&item.what)) {
            drawText(*text);
        } else if (auto* shape = std::get_if<ShapeItem>(&item.what)) {
            drawShape(*shape);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Often enough that the textures of the scene before go soon after its pictures do.
    if (frame_ % 16 == 0) evictUnused();
}

// Returns the cached texture for this image, tint and brightness, or builds and uploads it on a
// miss. Null means no pixels or no texture, and then `opaque` is left untouched, so callers start
// it at false. The cache keeps ownership of the result.
SDL_Texture* SdlRenderer::texture(const ImagePtr& image, Color tint, double brightness,
                                  bool* opaque) {
    // A tint with alpha 0 changes nothing whatever its colour, so all such tints share one entry,
    // the one drawText() uses too.
    if (tint.a == 0) tint = Color{0, 0, 0, 0};
    int bright = int(std::lround(std::clamp(brightness, -1.0, 1.0) * 255));
    Key key{image->serial, packColor(tint), bright};
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        // Marking the use here is what keeps a texture from being evicted while it is still drawn.
        it->second.lastUsed = frame_;
        if (opaque) *opaque = it->second.opaque;
        return it->second.texture;
    }
    const Pixels& source = image->pixels();
    // No memory for the pixels (the picture's fault says so): nothing to upload.
    if (source.size() != size_t(image->width) * size_t(image->height) * 4) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, image->width, image->height);
    if (!tex) return nullptr;
    const std::uint8_t* pixels = source.data();
    Pixels filtered;
    if (tint.a != 0 || bright != 0) {
        // Filters a copy, since the image's own pixels also serve other tints.
        filtered = source;
        double s = tint.a / 255.0;
        const std::uint8_t tc[3] = {tint.r, tint.g, tint.b};
        for (size_t i = 0; i < filtered.size(); i += 4) {
            for (int c = 0; c < 3; ++c) {
                // Blends towards the tint, then adds the brightness. A channel of 100 with tint
                // 200 at alpha 128 gives about 150.2; brightness 0.1 is stored as 26, so the
                // result is 176. Alpha is not altered.
                double v = filtered[i + c] * (1 - s) + tc[c] * s + bright;
                filtered[i + c] = clampByte(v);
            }
        }
        pixels = filtered.data();
    }
    SDL_UpdateTexture(tex, nullptr, pixels, image->width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    bool solid = true;
    // Looks at every fourth byte, the alpha, and stops at the first that is not 255. The
    // unfiltered source will do, as filtering leaves alpha alone.
    for (size_t i = 3; i < source.size() && solid; i += 4) solid = source[i] == 255;
    textures_[key] = Entry{tex, frame_, image, solid};
    if (opaque) *opaque = solid;
    // Must stay after the upload and the alpha scan, because `source` refers to the image's own
    // pixels. Another tint of the same image asks pixels() for them again.
    image->releasePixels();
    return tex;
}

namespace {

// Where an image item lands on the stage, in stage units, and the part of its picture drawn.
struct Placed {
    SDL_Rect src;
    double x, y, w, h;
};

// An empty source rectangle means the whole picture, and a missing size means the source's size.
// Scaling is about the centre: x 100, w 50 and scaleX -0.5 give centre 125, width 25 and left edge
// 112.5. The sign is dropped here and becomes a flip in drawImage().
Placed place(const ImageItem& item) {
    SDL_Rect src{item.srcX, item.srcY, item.srcW, item.srcH};
    if (src.w <= 0 || src.h <= 0) src = SDL_Rect{0, 0, item.image->width, item.image->height};
    double w = item.w > 0 ? item.w : src.w;
    double h = item.h > 0 ? item.h : src.h;
    double cx = item.x + w / 2, cy = item.y + h / 2;
    double dw = w * std::abs(item.scaleX), dh = h * std::abs(item.scaleY);
    return {src, cx - dw / 2, cy - dh / 2, dw, dh};
}

}  // namespace

// Tells whether the first item alone hides everything under it, so that render() can skip the
// fill. Any doubt, such as a turn, some transparency or a texture that could not be made, answers
// false, which costs only a redundant fill.
bool SdlRenderer::coversStage(const DisplayList& list, int rowsBelow) {
    if (list.items.empty()) return false;
    const auto* item = std::get_if<ImageItem>(&list.items.front().what);
    if (!item || !item->image || item->image->width <= 0 || item->image->height <= 0 ||
        item->opacity < 1 || item->angle != 0)
        return false;
    const Placed p = place(*item);
    if (p.src.x < 0 || p.src.y < 0 || p.src.x + p.src.w > item->image->width ||
        p.src.y + p.src.h > item->image->height)
        return false;  // a part outside the picture paints nothing
    if (p.x > 0 || p.y > 0 || p.x + p.w < kStageWidth || p.y + p.h < kStageHeight + rowsBelow)
        return false;
    bool opaque = false;
    // Loads the texture under the same key drawImage() will use, so the picture is uploaded once.
    return texture(item->image, item->tint, item->brightness, &opaque) && opaque;
}

void SdlRenderer::drawImage(const ImageItem& item) {
    if (!item.image || item.image->width <= 0 || item.image->height <= 0) return;
    if (item.opacity <= 0) return;
    bool opaque = false;
    SDL_Texture* tex = texture(item.image, item.tint, item.brightness, &opaque);
    if (!tex) return;
    const Placed p = place(item);
    const SDL_Rect src = p.src;
    SDL_FRect dst{float(map_.offsetX + p.x * map_.scaleX), float(map_.offsetY + p.y * map_.scaleY),
                  float(p.w * map_.scaleX), float(p.h * map_.scaleY)};
    int flip = SDL_FLIP_NONE;
    if (item.scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (item.scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    const std::uint8_t alpha = clampByte(std::min(item.opacity, 1.0) * 255);
    // Colour, alpha and blend mode stay on the texture, which other items may share, so each draw
    // sets all three afresh.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, alpha);
    // An opaque picture drawn whole and upright covers what is under it: copied, not blended,
    // which the software renderer does many times faster (a background is the whole stage).
    // Turned, its corners would be copied too.
    const bool cover = opaque && alpha == 255 && item.angle == 0;
    SDL_SetTextureBlendMode(tex, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The null centre makes SDL turn the picture about the middle of `dst`, the same point place()
    // scales about.
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, item.angle, nullptr, SDL_RendererFlip(flip));
}

void SdlRenderer::drawText(const TextItem& item) {
    if (!item.image || item.opacity <= 0) return;
    SDL_Texture* tex = texture(item.image, Color{0, 0, 0, 0}, 0);
    if (!tex) return;
    // Glyphs keep the font's own colours; only the opacity changes them.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, clampByte(std::min(item.opacity, 1.0) * 255));
    for (const Glyph& g : item.glyphs) {
        // An empty glyph, such as one with no ink, has nothing to copy.
        if (g.srcW <= 0 || g.srcH <= 0) continue;
        SDL_Rect src{g.srcX, g.srcY, g.srcW, g.srcH};
        SDL_FRect dst{float(map_.offsetX + g.x * map_.scaleX),
                      float(map_.offsetY + g.y * map_.scaleY), float(g.srcW * map_.scaleX),
                      float(g.srcH * map_.scaleY)};
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
    }
}

// Builds one mesh for the shape and draws it at the end. Strokes straddle the outline, half the
// width on either side; filled shapes ignore the stroke width.
void SdlRenderer::drawShape(const ShapeItem& s) {
    double alpha = s.color.a * std::clamp(s.opacity, 0.0, 1.0);
    if (alpha <= 0) return;
    Mesh mesh(SDL_Color{s.color.r, s.color.g, s.color.b, clampByte(alpha)});
    const double half = std::max(s.strokeWidth, 0.0) / 2;
    switch (s.shape) {
        case Shape::Rect:
            if (s.filled) {
                // x and y are the top-left corner here and for RoundRect, but the centre for
                // Circle, where w is the radius, and the start for Line, where w and h are the end
                // point.
                mesh.fillConvex(rectPath(s.x, s.y, s.w, s.h));
            } else if (s.w <= 2 * half || s.h <= 2 * half) {
                // The stroke meets itself in the middle, so no hole is left and the outer
                // rectangle is filled. With w 3 and stroke 4 the inner width would be -1.
                mesh.fillConvex(rectPath(s.x - half, s.y - half, s.w + 2 * half, s.h + 2 * half));
            } else {
                mesh.ring(rectPath(s.x - half, s.y - half, s.w + 2 * half, s.h + 2 * half),
                          rectPath(s.x + half, s.y + half, s.w - 2 * half, s.h - 2 * half));
            }
            break;
        case Shape::RoundRect: {
            double rx = s.cornerW / 2, ry = s.cornerH / 2;
            // A quarter of a full circle's segments for each corner, sized by the outer radius:
            // corners 20 wide with stroke 2 give radius 11, 19 segments and so 4 steps.
            int steps = std::clamp(segmentsFor(std::max(rx, ry) + half) / 4, 4, 32);
            if (s.filled) {
                mesh.fillConvex(roundRectPath(s.x, s.y, s.w, s.h, rx, ry, steps));
            } else {
                // Both outlines share the corner centres and the step count, so their points pair
                // up.
                auto outer = roundRectPath(s.x - half, s.y - half, s.w + 2 * half, s.h + 2 * half,
                                           rx + half, ry + half, steps);
                auto inner = roundRectPath(s.x + half, s.y + half, std::max(s.w - 2 * half, 0.0),
                                           std::max(s.h - 2 * half, 0.0), std::max(rx - half, 0.0),
                                           std::max(ry - half, 0.0), steps);
                mesh.ring(outer, inner);
            }
            break;
        }
        case Shape::Circle:
            if (s.filled) {
                mesh.fillConvex(ellipsePath(s.x, s.y, s.w));
            } else {
                auto outer = ellipsePath(s.x, s.y, s.w + half);
                std::vector<Point> inner;
                double ri = std::max(s.w - half, 0.0);
                // The inner circle is the outer one shrunk towards the centre, because
                // ellipsePath() could choose another point count for the smaller radius. Radius 20
                // with stroke 10 has an outer radius of 25 and 33 points; k is 15 / 25 = 0.6.
                for (auto& p : outer) {
                    double k = (s.w + half) > 0 ? ri / (s.w + half) : 0;
                    inner.push_back({s.x + (p.x - s.x) * k, s.y + (p.y - s.y) * k});
                }
                mesh.ring(outer, inner);
            }
            break;
        case Shape::Line: {
            double dx = s.w - s.x, dy = s.h - s.y;
            double len = std::hypot(dx, dy);
            // A line of no length has no direction to divide by, and one without width paints
            // nothing.
            if (len <= 0 || half <= 0) break;
            // The normal, half the stroke long, pushes both ends sideways. From (0, 0) to (10, 0)
            // with stroke 4 it is (0, 2), giving a band from y -2 to 2.
            double nx = -dy / len * half, ny = dx / len * half;
            mesh.quad({s.x + nx, s.y + ny}, {s.w + nx, s.h + ny}, {s.w - nx, s.h - ny},
                      {s.x - nx, s.y - ny});
            break;
        }
    }
    mesh.draw(renderer_, map_);
}

void SdlRenderer::evictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // An entry goes when it has been idle too long or its image no longer exists; the cache
        // does not keep images alive. A texture last used in frame 100 passes the limit at 751 and
        // is dropped in the sweep of frame 752.
        if (frame_ - it->second.lastUsed > kKeepFrames || it->second.image.expired()) {
            // The entry holds a plain pointer, so the texture has to be destroyed before the entry
            // is erased. erase() returns the next entry, so the loop steps forward only when it
            // keeps one.
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace plat::sdl
