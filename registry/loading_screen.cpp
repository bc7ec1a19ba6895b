#include "registry/loading_screen.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "platform/scale_mode.h"

namespace registry {

namespace {

const plat::Drawer kDrawer{-1, "loadingScreen"};

// The bar's border, track and filled part, each a picture of one pixel of its colour stretched
// to its size: the loading screen draws with pictures alone, as the splash after it does, so a
// window whose renderer readies one pipeline per kind of drawing readies one for the first
// present.
plat::ImagePtr onePixel(plat::Color c) {
    auto img = plat::Image::make(1, 1);
    img->rgba = {c.r, c.g, c.b, c.a};
    return img;
}

void fill(plat::DisplayList& list, const plat::ImagePtr& colour, int x, int y, int w, int h) {
    plat::ImageItem part;
    part.image = colour;
    part.srcW = part.srcH = 1;
    part.x = x;
    part.y = y;
    part.w = w;
    part.h = h;
    list.items.push_back({kDrawer, part});
}

// A dark night-blue gradient, darker towards the bottom and the sides. The light is a row's
// factor times a column's, each worked out once: start-up draws this picture first. So smooth a
// picture loses nothing at a quarter of the stage's size, stretched over it: the start-up paints
// and uploads a sixteenth of the pixels.
constexpr int kPictureScale = 4;

plat::ImagePtr makePicture() {
    const int w = plat::kStageWidth / kPictureScale, h = plat::kStageHeight / kPictureScale;
    auto img = plat::Image::make(w, h);
    std::vector<double> across(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        double side = double(x - w / 2) / (w / 2);
        across[size_t(x)] = 1.0 - 0.35 * side * side;
    }
    // A pixel is built whole and stored in one go, which the compiler does many at a time.
    static_assert(std::endian::native == std::endian::little, "RGBA bytes in a word");
    std::uint8_t* p = img->rgba.data();
    for (int y = 0; y < h; ++y) {
        const double down = 1.0 - 0.6 * (double(y) / (h - 1));
        for (int x = 0; x < w; ++x, p += 4) {
            const double light = down * across[size_t(x)];
            const auto r = std::uint32_t(int(10 + 22 * light));
            const auto g = std::uint32_t(int(12 + 26 * light));
            const auto b = std::uint32_t(int(24 + 48 * light));
            const std::uint32_t pixel = r | g << 8 | b << 16 | 0xff000000u;
            std::memcpy(p, &pixel, 4);
        }
    }
    return img;
}

}  // namespace

LoadingScreen::LoadingScreen()
    : picture_(makePicture()),
      border_(onePixel(kBorder)),
      track_(onePixel(kTrack)),
      done_(onePixel(kDone)) {}

void LoadingScreen::draw(plat::DisplayList& list, int percent) const {
    percent = std::clamp(percent, 0, 100);
    plat::ImageItem pic;
    pic.image = picture_;
    pic.srcW = picture_->width;
    pic.srcH = picture_->height;
    pic.w = plat::kStageWidth;
    pic.h = plat::kStageHeight;
    list.items.push_back({kDrawer, pic});

    // Border, track, then the filled part inside the border.
    const int innerW = kBarWidth - 2, innerH = kBarHeight - 2;
    fill(list, border_, kBarX, kBarY, kBarWidth, kBarHeight);
    fill(list, track_, kBarX + 1, kBarY + 1, innerW, innerH);
    int done = innerW * percent / 100;
    if (done > 0) fill(list, done_, kBarX + 1, kBarY + 1, done, innerH);
}

void installLoadingScreen(eng::Engine& engine, const std::string& makerUrl) {
    auto screen = std::make_shared<const LoadingScreen>();
    engine.loadingScreen = [&engine, screen](plat::DisplayList& list) {
        const auto& reports = engine.progressReports();
        screen->draw(list, reports.empty() ? 0 : reports.back());
    };
    // Stage clicks are the only presses that reach the game before a scene exists.
    engine.input().onStageClick([&engine, makerUrl](double, double) {
        if (!engine.switcher().scene()) engine.platform().openUrl(makerUrl);
    });
}

}  // namespace registry
