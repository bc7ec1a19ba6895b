// A screenshot of a fixture scene on the real game's resources, written by the function that
// `--screenshot` uses: a picture, a rounded box and a line of text all show where they were drawn.
#include "platform/sdl/screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/graphics.h"
#include "engine/script.h"
#include "platform/png.h"
#include "support/game_fixture.h"

namespace {

constexpr plat::Color kBackground{16, 32, 48, 255};
constexpr plat::Color kBox{200, 40, 40, 255};
constexpr double kPictureX = 40, kPictureY = 40;
constexpr double kTextX = 420, kTextY = 300;
const char* const kText = "Swingmere";

// Lays a picture from the data folder on the front layer, and draws a rounded box and a line
// in the label font over everything.
class ShowcaseB : public eng::Script {
  public:
    void init() override {
        scene().drawing().attachPicture(engine().loadPicture("lui.png"), 0, kPictureX, kPictureY);
        onDraw([](eng::Graphics& g) {
            g.setColor(kBox);
            g.fillRoundRect(400, 60, 200, 120, 25, 25);
            g.setFont(632);
            g.drawString(kText, kTextX, kTextY);
        });
    }
};

class Screenshot : public GameFixture {
  protected:
    struct Rgb {
        int r, g, b;
    };
    static Rgb at(const plat::Image& img, double x, double y) {
        const std::uint8_t* p = &img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    static void expectNear(Rgb got, Rgb want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 3) << what;
        EXPECT_NEAR(got.g, want.g, 3) << what;
        EXPECT_NEAR(got.b, want.b, 3) << what;
    }
};

TEST_F(Screenshot, ShowsThePictureTheRoundedBoxAndTheText) {
    engine().scripts().behaviour<ShowcaseB>("showcaseB");
    engine().addScene(900, "showcase");
    engine().switcher().setSceneData(
        900, R"({"background": "#102030", "layers": [{"id": 0, "name": "front"}],
                                   "behaviours": [{"name": "showcaseB"}]})");
    goTo(900);
    advanceFrames(1);

    const std::string file = dataDir() + "/shot.png";
    std::string error;
    ASSERT_TRUE(plat::sdl::writeStagePng(displayList(), file, error)) << error;
    plat::ImagePtr shot = plat::decodePngFile(file);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 800);
    ASSERT_EQ(shot->height, 480);

    // The picture, pixel for pixel at its centre (blended over the background by its alpha).
    plat::ImagePtr pic = plat::decodePngFile(platform().assetRoot() + "/assets/data/lui.png");
    ASSERT_TRUE(pic);
    const int cx = pic->width / 2, cy = pic->height / 2;
    const std::uint8_t* p = &pic->rgba[(size_t(cy) * size_t(pic->width) + size_t(cx)) * 4];
    auto blend = [&](int c, int bg) { return (c * p[3] + bg * (255 - p[3])) / 255; };
    expectNear(at(*shot, kPictureX + cx, kPictureY + cy),
               {blend(p[0], kBackground.r), blend(p[1], kBackground.g), blend(p[2], kBackground.b)},
               "the picture");
    expectNear(at(*shot, kPictureX - 5, kPictureY - 5), {16, 32, 48}, "beside the picture");

    // The rounded box: filled inside, its corner cut.
    expectNear(at(*shot, 500, 120), {kBox.r, kBox.g, kBox.b}, "inside the box");
    expectNear(at(*shot, 401, 61), {16, 32, 48}, "the box's cut corner");

    // The text: glyph pixels inside the line's box, nothing right of it.
    plat::DisplayList scratch;
    eng::Graphics measure(engine(), scratch);
    measure.setFont(632);
    const int w = measure.textWidth(kText), h = measure.fontHeight();
    ASSERT_GT(w, 0);
    int inked = 0;
    for (int y = int(kTextY); y < int(kTextY) + h; ++y)
        for (int x = int(kTextX); x < int(kTextX) + w; ++x) {
            Rgb c = at(*shot, x, y);
            inked += std::abs(c.r - 16) + std::abs(c.g - 32) + std::abs(c.b - 48) > 60;
        }
    EXPECT_GT(inked, w * h / 20) << "the text shows";
    expectNear(at(*shot, kTextX + w + 20, kTextY + h / 2.0), {16, 32, 48}, "after the text");
}

}  // namespace
