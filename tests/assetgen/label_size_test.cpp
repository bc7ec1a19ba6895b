// The placeholder pictures are read by their labels: every label must be readable at the size
// the game draws its picture (the inventory bar shrinks its slots, scenes scale some actors).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "background_painter.h"
#include "clue_pictures.h"
#include "generation_plan.h"
#include "scene_placements.h"
#include "sprite_painter.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace {

using namespace assetgen;
namespace fs = std::filesystem;

const fs::path kData = fs::path(SWINGMERE_SOURCE_ROOT) / "assets" / "data";

using testing_support::readFile;

ResourceFile shippedResources() {
    ResourceFile res = ResourceFile::parse(readFile(kData / "resources.json"));
    // This fills in the scale each sprite is drawn at and the rectangles actors cover on each
    // background. Without it the labels would be judged at the wrong size and no plaque could be
    // found covered.
    applySceneLayouts(res, kData / "scenes");
    applyClues(res, kData / "scenes");
    return res;
}

// A label too small or clipped, as "where: text (letter height on the stage)".
std::string fault(const std::string& where, const DrawnLabel& d, double scale) {
    std::ostringstream out;
    out << where << ": \"" << d.text << "\" letters " << d.letterHeight * scale
        << " px on the stage" << (d.fits ? "" : ", does not fit its box");
    return out.str();
}

// Both conditions must hold: large letters do not excuse a clipped label. The tiny allowance
// accepts a height that lands on the minimum but comes out a hair lower after the multiplication.
bool readable(const DrawnLabel& d, double scale) {
    return d.fits && d.letterHeight * scale >= kMinStageLetterHeight - 1e-9;
}

TEST(PictureLabels, EveryLabelOfTheShippedPicturesReadsAtTheSizeTheGameDrawsIt) {
    const ResourceFile res = shippedResources();
    Workbench bench;
    std::vector<DrawnLabel> drawn;
    // From here on, each label painted through this bench is added to `drawn`, which therefore has
    // to be emptied before each picture, or a fault would be reported under the wrong name.
    bench.labels().recordInto(&drawn);
    int labels = 0;
    for (const SpriteSpec& s : res.sprites)
        for (std::size_t i = 0; i < s.animations.size(); ++i) {
            drawn.clear();
            paintAnimation(s, s.animations[i], int(i), bench.labels());
            labels += int(drawn.size());
            const std::string where = "sprite " + std::to_string(s.id) + " \"" +
                                      s.animations[i].name + "\" drawn at " +
                                      std::to_string(s.drawScale);
            // Letter heights are in the picture's own pixels, so 15 px on a sprite drawn at 0.8
            // counts as 12 px on the stage. Host pictures and backgrounds are judged at scale 1.
            for (const DrawnLabel& d : drawn)
                EXPECT_TRUE(readable(d, s.drawScale)) << fault(where, d, s.drawScale);
        }
    for (const HostPictureSpec& h : res.hostPictures) {
        drawn.clear();
        paintAnimation(h.look, h.look.animations.front(), 0, bench.labels());
        labels += int(drawn.size());
        for (const DrawnLabel& d : drawn)
            EXPECT_TRUE(readable(d, 1)) << fault("host picture " + h.name, d, 1);
    }
    for (const BackgroundSpec& b : res.backgrounds) {
        drawn.clear();
        paintBackground(b, bench.labels());
        labels += int(drawn.size());
        for (const DrawnLabel& d : drawn)
            EXPECT_TRUE(readable(d, 1)) << fault("background " + std::to_string(b.id), d, 1);
    }
    // The loops above would pass with nothing recorded, so a minimum count proves that labels were
    // really checked.
    EXPECT_GT(labels, 200);  // the pictures were painted with their labels
}

// A room's name plaque goes where none of the actors its scenes place (in any of their looks)
// would hide it.
TEST(PictureLabels, NoPlacedActorCoversARoomsNamePlaque) {
    const ResourceFile res = shippedResources();
    Workbench bench;
    std::vector<DrawnLabel> drawn;
    bench.labels().recordInto(&drawn);
    int plaques = 0;
    for (const BackgroundSpec& b : res.backgrounds) {
        // The plaque's name is the label's first line: "Kitchen\nstove" gives "Kitchen". Without a
        // line break the search finds no position and the whole label is taken.
        const std::string name = b.label.substr(0, b.label.find('\n'));
        if (name.empty() || b.covered.empty()) continue;
        drawn.clear();
        paintBackground(b, bench.labels());
        for (const DrawnLabel& d : drawn) {
            // Other labels on the background may lie under actors. A name recorded in a different
            // form would be skipped here too, which the count of plaques at the end guards
            // against.
            if (d.text != name) continue;
            ++plaques;
            for (const Rect& c : b.covered) {
                // The comparisons are strict, so touching edges do not overlap: a plaque from 100
                // to 150 is clear of an actor that starts at 150.
                const bool overlaps = d.box.x < c.x + c.w && c.x < d.box.x + d.box.w &&
                                      d.box.y < c.y + c.h && c.y < d.box.y + d.box.h;
                EXPECT_FALSE(overlaps)
                    << "background " << b.id << ": \"" << name << "\" at (" << d.box.x << ","
                    << d.box.y << ") under an actor at (" << c.x << "," << c.y << ")";
            }
        }
    }
    EXPECT_GE(plaques, 5);  // office, murder room, music room, kitchen, cellar
}

TEST(PictureLabels, ALongLabelOnAShrunkPictureWrapsBeforeItShrinks) {
    SpriteSpec slot;
    slot.id = 1;
    slot.kind = "item";
    slot.drawScale = 0.8;
    AnimationSpec a;
    a.name = "medCAM2";
    a.label = "Half medallion 2";
    a.width = a.height = 100;
    // At 0.8 this box is 73.6 px wide on the stage, narrow enough to put the long label under
    // pressure. Wrapped text must still be recorded as one label, as the count below expects.
    a.labelBox = Rect{4, 16, 92, 68};
    Workbench bench;
    std::vector<DrawnLabel> drawn;
    bench.labels().recordInto(&drawn);
    paintAnimation(slot, a, 0, bench.labels());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(readable(drawn[0], 0.8)) << fault("slot", drawn[0], 0.8);
}

TEST(PictureLabels, ALabelThatCannotFitAtTheSmallestReadableSizeIsReported) {
    SpriteSpec speck;
    speck.id = 1;
    speck.kind = "item";
    AnimationSpec a;
    a.name = "speck";
    a.label = "Toy soldier";
    // The picture is too small for its text even at the minimum letter height, and no label box is
    // given.
    a.width = 24;
    a.height = 28;
    Workbench bench;
    std::vector<DrawnLabel> drawn;
    bench.labels().recordInto(&drawn);
    paintAnimation(speck, a, 0, bench.labels());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0].fits);
    EXPECT_GE(drawn[0].letterHeight,
              kMinStageLetterHeight);  // clipped, never shrunk below the floor
}

TEST(PictureLabels, AScenePlacementLowersTheScaleAPictureIsDrawnAtAndCoversItsBackground) {
    testing_support::TempDir dir;
    std::ofstream(fs::path(dir.path()) / "1.json")
        << R"({"id": 1, "layers": [{"background": 7, "name": "room"}],
               "actors": [{"type": 20, "x": 100, "y": 50, "scaleX": 1, "scaleY": 0.5},
                          {"type": 72, "x": -17, "y": 60}]})";
    ResourceFile res;
    SpriteSpec s;
    // The scene file names actor types 20 and 72, while the sprites here are 21 and 73: the layout
    // step is expected to find a type's sprite one number above it.
    s.id = 21;
    AnimationSpec a;
    a.width = 200;
    a.height = 100;
    s.animations.push_back(a);
    res.sprites.push_back(s);
    SpriteSpec arrow = s;
    arrow.id = 73;
    arrow.animations[0].width = 60;
    arrow.animations[0].height = 80;
    res.sprites.push_back(arrow);
    BackgroundSpec bg;
    bg.id = 7;
    res.backgrounds.push_back(bg);
    applySceneLayouts(res, dir.path());
    // The two scales differ, 1 across and 0.5 down, and the smaller one counts because it limits
    // how well letters read.
    EXPECT_DOUBLE_EQ(res.sprites[0].drawScale, 0.5);
    ASSERT_EQ(res.backgrounds[0].covered.size(), 2u);
    const Rect& placed = res.backgrounds[0].covered[0];  // scaled about its centre
    // The picture is 100 px high and placed at y 50, so its centre is at 100; halved to 50 px
    // about that centre, it starts at 75.
    EXPECT_DOUBLE_EQ(placed.y, 75);
    EXPECT_DOUBLE_EQ(placed.h, 50);
    // The scene places this arrow at x -17 and y 60, yet the covered area must begin at 0 and 55.
    EXPECT_DOUBLE_EQ(res.backgrounds[0].covered[1].x, 0);  // the left arrow where it moves to
    EXPECT_DOUBLE_EQ(res.backgrounds[0].covered[1].y, 55);
}

}  // namespace
