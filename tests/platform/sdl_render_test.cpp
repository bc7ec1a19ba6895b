// The SDL renderer, read back through SDL's software renderer (what screenshots use).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/headless/headless_platform.h"
#include "platform/png.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_renderer.h"
#include "support/files.h"
#include "tests/support/game_fixture.h"

namespace {

using plat::Color;

struct Rgb {
    int r, g, b;
};

// Four bytes a pixel, rows from the top: (2, 1) in an 800-wide picture starts at byte 3208.
// Nothing checks the range, so callers must stay inside the picture.
Rgb at(const plat::Image& img, int x, int y) {
    const std::uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// The picture is one flat colour, so stretching it to any size can't change what a probe reads.
std::shared_ptr<plat::Image> solid(int w, int h, Color c) {
    auto img = plat::Image::make(w, h);
    for (size_t i = 0; i < img->rgba.size(); i += 4) {
        img->rgba[i] = c.r;
        img->rgba[i + 1] = c.g;
        img->rgba[i + 2] = c.b;
        img->rgba[i + 3] = c.a;
    }
    return img;
}

// Two pixels: red on the left, blue on the right.
std::shared_ptr<plat::Image> redBlue() {
    auto img = plat::Image::make(2, 1);
    img->rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    return img;
}

// Shows the whole picture by default, and the tests narrow or turn the result afterwards. The size
// is read through it.image because img is empty once moved from, and the picture must not be null.
plat::ImageItem picture(plat::ImagePtr img, double x, double y, double w, double h) {
    plat::ImageItem it;
    it.image = std::move(img);
    it.srcW = it.image->width;
    it.srcH = it.image->height;
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = h;
    return it;
}

// What the four numbers mean depends on the shape. A circle takes its centre in x and y and its
// radius in w, with h unused here. A line runs from (x, y) to (w, h), so 0, 400, 800, 400 is
// level. The others take a corner and a size.
plat::ShapeItem shape(plat::Shape s, bool filled, double x, double y, double w, double h, Color c) {
    plat::ShapeItem it;
    it.shape = s;
    it.filled = filled;
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = h;
    it.color = c;
    return it;
}

// Appends an item drawn by no one. Built in place: GCC 12 warns falsely (maybe-uninitialized)
// about the drawer's string in a braced temporary.
template <class Item>
void add(plat::DisplayList& l, Item item) {
    l.items.emplace_back().what = std::move(item);
}

// One pixel to check; what is printed when the colour is wrong.
struct Probe {
    int x, y;
    Rgb want;
    const char* what;
};

// Renders the list to an 800 by 480 picture and looks at single pixels. The size is asserted
// before any probe because at does no range check. A difference of 3 per channel is let through
// for rounding in blends.
void expectPixels(const plat::DisplayList& list, std::initializer_list<Probe> probes) {
    std::string error;
    plat::ImagePtr img = plat::sdl::renderStage(list, error);
    ASSERT_TRUE(img) << error;
    ASSERT_EQ(img->width, 800);
    ASSERT_EQ(img->height, 480);
    for (const Probe& p : probes) {
        Rgb got = at(*img, p.x, p.y);
        EXPECT_NEAR(got.r, p.want.r, 3) << p.what;
        EXPECT_NEAR(got.g, p.want.g, 3) << p.what;
        EXPECT_NEAR(got.b, p.want.b, 3) << p.what;
    }
}

const Color kBg{10, 20, 30, 255};
// The same colour as kBg in the type the probes compare, so the two must change together.
const Rgb bg{10, 20, 30};

TEST(SdlRender, Shapes) {
    plat::DisplayList l;
    l.background = kBg;
    const Color red{255, 0, 0, 255}, white{255, 255, 255, 255};
    add(l, shape(plat::Shape::Rect, true, 10, 10, 20, 20, red));
    auto faint = shape(plat::Shape::Rect, true, 40, 10, 20, 20, white);
    // Half white over the background gives (255 + 10) / 2 = 132.5 for red, and 137.5 and 142.5 for
    // the others, within the tolerance of the probe's 132, 137, 142.
    faint.opacity = 0.5;
    add(l, faint);
    auto frame = shape(plat::Shape::Rect, false, 100, 100, 50, 50, red);
    frame.strokeWidth = 4;
    add(l, frame);
    add(l, shape(plat::Shape::Circle, true, 300, 300, 20, 0, red));
    // With radius 20 about (400, 300), the point (420, 300) lies right on the stroke and the
    // centre stays unpainted.
    auto ring = shape(plat::Shape::Circle, false, 400, 300, 20, 0, red);
    ring.strokeWidth = 4;
    add(l, ring);
    auto line = shape(plat::Shape::Line, false, 0, 400, 800, 400, white);
    line.strokeWidth = 4;
    add(l, line);
    auto rounded = shape(plat::Shape::RoundRect, true, 500, 100, 100, 60, red);
    // Even with a corner radius of only 20, the corner's circle is centred on (520, 120). The
    // probe at (502, 102) is about 25 away, so it shows background.
    rounded.cornerW = rounded.cornerH = 40;
    add(l, rounded);
    expectPixels(l, {
                        {400, 240, bg, "background"},
                        {15, 15, {255, 0, 0}, "filled rect"},
                        {35, 35, bg, "outside the rect"},
                        {50, 20, {132, 137, 142}, "half-opaque white over the background"},
                        {100, 125, {255, 0, 0}, "rect outline"},
                        {125, 125, bg, "inside the outline"},
                        {300, 300, {255, 0, 0}, "circle centre"},
                        {315, 300, {255, 0, 0}, "inside the circle"},
                        {325, 300, bg, "outside the circle"},
                        {420, 300, {255, 0, 0}, "on the ring"},
                        {400, 300, bg, "inside the ring"},
                        {400, 400, {255, 255, 255}, "line"},
                        {400, 410, bg, "beside the line"},
                        {550, 130, {255, 0, 0}, "rounded rect"},
                        {502, 102, bg, "cut corner"},
                    });
}

TEST(SdlRender, PicturesTransformedAboutTheirCentre) {
    plat::DisplayList l;
    l.background = kBg;
    // Two pixels stretched to 40 by 20. The probes sit near the ends, away from the middle where
    // scaling could mix red and blue.
    add(l, picture(redBlue(), 10, 10, 40, 20));
    auto mirrored = picture(redBlue(), 10, 50, 40, 20);
    // Flips about the picture's own centre, x 30, so it still covers 10 to 50 and only the colours
    // change ends.
    mirrored.scaleX = -1;
    add(l, mirrored);
    auto turned = picture(redBlue(), 100, 10, 40, 20);  // centre (120, 20)
    turned.angle = 90;                                  // clockwise: the left end goes up
    // The 40 by 20 box becomes 20 by 40 about (120, 20), covering x 110 to 130. The probe at (104,
    // 20) was inside the unturned box and must now be background.
    add(l, turned);
    auto grown = picture(solid(1, 1, {0, 255, 0, 255}), 200, 100, 10, 10);
    // Doubling about the centre at x 205 moves the left edge from 200 to 195, so 196 is painted
    // and 193 is not. Scaling from the corner would leave 196 bare.
    grown.scaleX = grown.scaleY = 2;  // 195..215
    add(l, grown);
    auto part = picture(redBlue(), 300, 10, 20, 20);
    part.srcX = 1;
    // The probe at (305, 15) is in the left half, which would be red if the whole picture were
    // drawn.
    part.srcW = 1;  // the blue pixel only
    add(l, part);
    expectPixels(l, {
                        {15, 20, {255, 0, 0}, "left end"},
                        {45, 20, {0, 0, 255}, "right end"},
                        {15, 60, {0, 0, 255}, "mirrored left end"},
                        {45, 60, {255, 0, 0}, "mirrored right end"},
                        {120, 4, {255, 0, 0}, "turned: left end on top"},
                        {120, 36, {0, 0, 255}, "turned: right end below"},
                        {104, 20, bg, "turned: no longer wide"},
                        {196, 101, {0, 255, 0}, "grown about the centre"},
                        {193, 101, bg, "grown: no further"},
                        {305, 15, {0, 0, 255}, "source rectangle"},
                    });
}

TEST(SdlRender, OpacityTintAndBrightness) {
    plat::DisplayList l;
    l.background = Color{0, 0, 0, 255};
    const Color white{255, 255, 255, 255}, grey{100, 100, 100, 255};
    auto faint = picture(solid(1, 1, white), 0, 0, 20, 20);
    // Over black, 255 * 0.25 is 63.75, read back as 64.
    faint.opacity = 0.25;
    add(l, faint);
    auto fullTint = picture(solid(1, 1, white), 30, 0, 20, 20);
    fullTint.tint = {255, 0, 0, 255};
    add(l, fullTint);
    auto halfTint = picture(solid(1, 1, white), 60, 0, 20, 20);
    // The tint's alpha is its strength. At 128 of 255, white's red and green fall to about 127
    // while blue stays at 255.
    halfTint.tint = {0, 0, 255, 128};
    add(l, halfTint);
    auto dark = picture(solid(1, 1, grey), 90, 0, 20, 20);
    dark.brightness = -1;
    add(l, dark);
    auto bright = picture(solid(1, 1, grey), 120, 0, 20, 20);
    // Brightness is added as a share of 255, not multiplied: 100 + 0.5 * 255 is 227.5, so about
    // 228. At -1 the same sum falls below 0 and stops at black.
    bright.brightness = 0.5;
    add(l, bright);
    // The same picture untinted after a tinted use is still plain.
    add(l, picture(fullTint.image, 150, 0, 20, 20));
    auto seeThrough = picture(solid(1, 1, {255, 255, 255, 0}), 180, 0, 20, 20);
    // A full tint replaces the colour but not the alpha, so a clear pixel must stay clear and not
    // turn red.
    seeThrough.tint = {255, 0, 0, 255};
    add(l, seeThrough);
    // One opaque picture drawn whole (copied), then faint again (blended) in the same frame.
    add(l, picture(faint.image, 210, 0, 20, 20));
    // The copy points to the same picture as the item drawn whole just before, so a blend setting
    // left over from that draw would show here as full white.
    auto faintAgain = faint;
    faintAgain.x = 240;
    add(l, faintAgain);
    expectPixels(l, {
                        {10, 10, {64, 64, 64}, "a quarter opaque"},
                        {40, 10, {255, 0, 0}, "full tint"},
                        {70, 10, {127, 127, 255}, "half tint toward blue"},
                        {100, 10, {0, 0, 0}, "brightness -1"},
                        {130, 10, {228, 228, 228}, "brightness +0.5"},
                        {160, 10, {255, 255, 255}, "untinted"},
                        {190, 10, {0, 0, 0}, "tint keeps transparency"},
                        {220, 10, {255, 255, 255}, "whole"},
                        {250, 10, {64, 64, 64}, "faint after whole"},
                    });
}

TEST(SdlRender, TextGlyphsKeepTheirColoursAndTakeOpacity) {
    // A strip of two 4 by 4 glyphs, the left one green and the right one cleared below by setting
    // its alpha bytes to 0.
    auto font = solid(8, 4, {0, 200, 0, 255});
    for (int y = 0; y < 4; ++y) {
        for (int x = 4; x < 8; ++x)
            font->rgba[(size_t(y) * 8 + x) * 4 + 3] = 0;  // the second glyph is empty
    }
    plat::TextItem t;
    t.image = font;
    // Each glyph gives its rectangle in the font picture, then where it goes on the stage. The
    // third uses the first one's rectangle again at x 720.
    t.glyphs = {{0, 0, 4, 4, 700, 50}, {4, 0, 4, 4, 704, 50}, {0, 0, 4, 4, 720, 50}};
    plat::DisplayList l;
    l.background = Color{0, 0, 0, 255};
    add(l, t);
    // The list holds its own copy, as add takes the item by value, so the line already added stays
    // opaque at y 50.
    t.opacity = 0.5;
    for (auto& g : t.glyphs) g.y = 100;
    add(l, t);
    expectPixels(l, {
                        {701, 51, {0, 200, 0}, "glyph in the font's colour"},
                        {705, 51, {0, 0, 0}, "the empty glyph"},
                        {721, 51, {0, 200, 0}, "a repeated glyph"},
                        {701, 101, {0, 100, 0}, "half-opaque glyph"},
                    });
}

TEST(SdlRender, StageIsClippedAndTheBarsStayBlack) {
    // A wide output under show-all: the stage is centred with bars left and right.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 480, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(r);
    {
        // The inner block destroys this object, with the textures it holds, before
        // SDL_DestroyRenderer ends the renderer they belong to.
        plat::sdl::SdlRenderer renderer(r);
        plat::DisplayList l;
        l.background = Color{0, 0, 255, 255};
        // Reaches from -500 to 1500 across and down to y 300. Unclipped, it would paint both bars
        // red at the probes' height, while y 400 still shows the blue background.
        add(l, shape(plat::Shape::Rect, true, -500, -500, 2000, 300 + 500, {255, 0, 0, 255}));
        // At 1000 by 480 the scale is 1 and the spare 200 pixels are split, so the stage covers x
        // 100 to 899.
        renderer.render(l, plat::stageMapping(plat::ScaleMode::ShowAllTop, 1000, 480), 1000, 480);
        // SDL gathers draw calls, so without a flush the surface might not hold them yet when its
        // pixels are read.
        SDL_RenderFlush(r);
    }
    auto px = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width * 4. RGBA32 puts red first in
        // memory on any machine.
        const auto* p =
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    struct {
        int x, y;
        Rgb want;
        const char* what;
    } probes[] = {
        {50, 100, {0, 0, 0}, "left bar"},
        {950, 100, {0, 0, 0}, "right bar"},
        {101, 100, {255, 0, 0}, "stage's left edge"},
        {898, 100, {255, 0, 0}, "stage's right edge"},
        {500, 400, {0, 0, 255}, "stage background"},
    };
    for (auto& p : probes) {
        Rgb got = px(p.x, p.y);
        // Compared exactly: everything here is opaque and drawn at scale 1, so nothing gets
        // rounded.
        EXPECT_EQ(got.r, p.want.r) << p.what;
        EXPECT_EQ(got.g, p.want.g) << p.what;
        EXPECT_EQ(got.b, p.want.b) << p.what;
    }
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

TEST(SdlRender, TexturesOfDroppedPicturesAreReleased) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(r);
    {
        plat::sdl::SdlRenderer renderer(r);
        plat::DisplayList once;
        add(once, picture(solid(4, 4, {1, 2, 3, 255}), 0, 0, 4, 4));
        renderer.render(once, {}, 800, 480);
        EXPECT_EQ(renderer.cachedTextures(), 1u);
        plat::DisplayList empty;
        // The list once still holds the picture through all 780 empty frames, so its texture must
        // go because it is no longer drawn, not because the picture died.
        for (int i = 0; i < 65 * 12; ++i) renderer.render(empty, {}, 800, 480);
        EXPECT_EQ(renderer.cachedTextures(), 0u);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

TEST(SdlRender, AnUploadedPictureKeepsNoCopyAndItsTextureGoesWithIt) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(r);
    testing_support::TempDir dir;
    ASSERT_TRUE(plat::writePngFile(dir.path() + "/red.png", *solid(4, 4, {200, 0, 0, 255})));
    // The PNG's bytes, handed to the decoder below. They are what the pixels can be decoded from
    // again after the upload empties them.
    const std::string bytes = testing_support::readFile(dir.path() + "/red.png");
    plat::RecordingPlatform decoder(dir.path(), dir.path());
    decoder.shareDecodedImages = false;
    {
        plat::sdl::SdlRenderer renderer(r);
        plat::ImagePtr fromFile = decoder.decodeImage(std::make_shared<const std::string>(bytes));
        plat::ImagePtr made =
            solid(4, 4, {0, 0, 200, 255});  // no file: its pixels are the only copy
        ASSERT_TRUE(fromFile);
        plat::DisplayList list;
        add(list, picture(fromFile, 0, 0, 4, 4));
        add(list, picture(made, 10, 0, 4, 4));
        renderer.render(list, {}, 800, 480);
        EXPECT_TRUE(fromFile->rgba.empty()) << "the texture holds the pixels";
        // 4 * 4 pixels of 4 bytes. This picture must keep them, as nothing could bring them back.
        EXPECT_EQ(made->rgba.size(), 64u);
        // Something that reads the pixels gets them back from the file.
        ASSERT_EQ(fromFile->pixels().size(), 64u);
        // PNG loses nothing, so the red value comes back exactly.
        EXPECT_EQ(fromFile->pixels()[0], 200);

        // The picture dropped, its texture goes within a few frames.
        EXPECT_EQ(renderer.cachedTextures(), 2u);
        // The list's item and fromFile both hold the picture, so both must let go before it is
        // dropped.
        list.items.clear();
        fromFile.reset();
        // Only 20 frames, far fewer than an undrawn picture is given in the test above. The
        // picture made is no longer drawn either, but its variable keeps it alive, so one texture
        // is left.
        for (int i = 0; i < 20; ++i) renderer.render(list, {}, 800, 480);
        EXPECT_EQ(renderer.cachedTextures(), 1u);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

// A background picture that paints the whole stage is drawn without the clear and the fill;
// one that leaves any pixel showing through still gets them.
TEST(SdlRender, OnlyAnOpaqueBackgroundOverTheWholeStageLeavesOutTheFill) {
    const Color green{0, 200, 0, 255};
    auto holed = solid(800, 480, green);
    // Byte 3 is the alpha of the first pixel. One clear pixel among 384000 must be enough to keep
    // the fill.
    holed->rgba[3] = 0;  // the top-left pixel lets the background through
    struct Case {
        const char* what;
        plat::ImagePtr image;
        double x, opacity;
        Rgb topLeft, middle;
    };
    // Where the background has to show, a fill left out by mistake gives a wrong top-left pixel.
    // Drawing at x 1 leaves column 0 bare. At half opacity, green over the background is (0 + 10)
    // / 2, (200 + 20) / 2 and (0 + 30) / 2, so 5, 110, 15.
    const Case cases[] = {
        {"opaque, over the stage", solid(800, 480, green), 0, 1, {0, 200, 0}, {0, 200, 0}},
        {"a clear pixel", holed, 0, 1, bg, {0, 200, 0}},
        {"a column short", solid(800, 480, green), 1, 1, bg, {0, 200, 0}},
        {"half opacity", solid(800, 480, green), 0, 0.5, {5, 110, 15}, {5, 110, 15}},
    };
    for (const Case& c : cases) {
        // Every case uses the same two probe labels, so this is what tells a failure's case.
        SCOPED_TRACE(c.what);
        plat::DisplayList l;
        l.background = kBg;
        auto item = picture(c.image, c.x, 0, 800, 480);
        item.opacity = c.opacity;
        add(l, item);
        expectPixels(l, {{0, 0, c.topLeft, "top left"}, {400, 240, c.middle, "middle"}});
    }
}

}  // namespace
