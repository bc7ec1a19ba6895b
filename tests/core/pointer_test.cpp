// The tap pointer: the ring that grows one per drawn frame for 200 ms of time, and the selected
// item's picture under the finger.
#include "core/pointer.h"

#include <gtest/gtest.h>

#include "interaction_kit.h"

namespace {

using interaction_kit::InteractionFixture;
using interaction_kit::Json;

// Works on a room that holds the pointer actor (type 185) and item slots (type 182). The tests
// look only at what was drawn under the name "ActorEvents_185", so slot drawings never mix with
// the ring or the carried picture.
class Pointer : public InteractionFixture {
  protected:
    // A room with the pointer and slots showing the given items (as the bar lays them out).
    void enterPointerRoom(const std::vector<std::string>& slots = {}) {
        Json actors = Json::array({Json{{"type", 185}, {"x", 594}, {"y", -12}}});
        double x = 80;
        for (size_t i = 0; i < slots.size(); ++i) {
            actors.push_back(Json{{"type", 182}, {"x", x}, {"y", 392}});
            x += 80;
        }
        // Each call enters a new room number, so a case table can build one room after another
        // without meeting actors of the previous case.
        enterRoom(700 + room_++, actors, false);
        // The local Json named actors hides the fixture's method, hence this->. Slot i gets name
        // i, which relies on the actors coming back in the order they were placed.
        auto made = this->actors(182);
        for (size_t i = 0; i < made.size(); ++i) {
            made[i]->setAnimation(slots[i]);
            // The slots are shrunk on purpose: the carried picture is expected at scale 1, so a
            // scale copied from the slot would show.
            made[i]->setScale(0.8, 0.8);
            // The image is stored under the key of the current animation, so this has to come
            // after setAnimation.
            engine().resourceMap().putImage(made[i]->currentAnimation()->key,
                                            plat::Image::make(100, 100));
        }
    }
    std::vector<plat::ShapeItem> rings() const { return drawn<plat::ShapeItem>("ActorEvents_185"); }
    std::vector<plat::ImageItem> pictures() const {
        return drawn<plat::ImageItem>("ActorEvents_185");
    }
    int room_ = 0;
};

TEST_F(Pointer, IsNeverSeenItself) {
    enterPointerRoom();
    eng::Actor* p = actor("pointer");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->opacity(), 0);
    EXPECT_TRUE(p->keepActiveOffScreen);
}

TEST_F(Pointer, RingGrowsOnThirteenFramesAtSixtyFiveFramesPerSecond) {
    enterPointerRoom();
    press(400, 300);  // delivered and drawn in this frame
    std::vector<double> radii;
    // The guard ends the loop after 40 frames if the ring never goes away; the exact count is
    // checked by the list of radii below.
    for (int guard = 0; guard < 40 && !rings().empty(); ++guard) {
        auto r = rings();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].shape, plat::Shape::Circle);
        EXPECT_FALSE(r[0].filled);
        EXPECT_EQ(std::make_pair(r[0].x, r[0].y), std::make_pair(400.0, 300.0));
        EXPECT_EQ(r[0].color, (plat::Color{255, 0, 0, 255}));
        EXPECT_EQ(r[0].strokeWidth, 2);
        EXPECT_DOUBLE_EQ(r[0].opacity, 0.7);
        radii.push_back(r[0].w);
        advanceFrames(1);
    }
    // A frame lasts 1000 / 65 = 15.4 ms, so 200 ms hold 13 frames. The press frame already draws
    // radius 7, and twelve more steps of 1 end at 19.
    EXPECT_EQ(radii, (std::vector<double>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    advanceMs(300);
    EXPECT_TRUE(rings().empty());
}

TEST_F(Pointer, SecondPressRestartsTheRingWhichEndsWithTheFirstPress) {
    enterPointerRoom();
    press(100, 100);
    advanceFrames(9);  // the next press lands 10 frames (154 ms) after the first
    press(500, 200);
    std::vector<std::tuple<double, double, double>> seen;
    while (!rings().empty()) {
        seen.emplace_back(rings()[0].x, rings()[0].y, rings()[0].w);
        advanceFrames(1);
    }
    // The radius starts again at 7, but the 200 ms still count from the first press: 13 frames
    // less the 10 already used leave three.
    EXPECT_EQ(seen, (std::vector<std::tuple<double, double, double>>{
                        {500, 200, 7}, {500, 200, 8}, {500, 200, 9}}));
}

TEST_F(Pointer, RingsCoverTheBarStripToo) {
    enterPointerRoom();
    // At y 460 the carried picture would be left out, as its limit is 430; the ring has no such
    // limit.
    press(300, 460);
    EXPECT_EQ(rings().size(), 1u);
}

TEST_F(Pointer, SelectedItemFollowsTheFingerAboveTheBar) {
    struct Case {
        const char* what;
        const char* selez;
        bool pointerDraw;
        double px, py;
        std::vector<std::string> slots;
        size_t pictures;
    };
    // A picture needs SELEZ to be a slot's animation name followed by SEL, pointerDraw to be true
    // and the finger to be above y 430. Each matching slot draws its own, so Q1 in two slots gives
    // two pictures at the same place.
    const std::vector<Case> cases = {
        {"selected", "chiaveSEL", true, 300, 200, {"Q1", "chiave"}, 1},
        {"last row above the bar", "chiaveSEL", true, 300, 429, {"chiave"}, 1},
        {"on the bar's strip", "chiaveSEL", true, 300, 430, {"chiave"}, 0},
        {"nothing selected", "z", true, 300, 200, {"chiave"}, 0},
        {"a readable close-up is open", "chiaveSEL", false, 300, 200, {"chiave"}, 0},
        {"text box", "TEXT", true, 300, 200, {"chiave"}, 0},
        {"close-up", "POPUP", true, 300, 200, {"chiave"}, 0},
        {"no slots", "chiaveSEL", true, 300, 200, {}, 0},
        {"two slots of one item", "Q1SEL", true, 300, 200, {"Q1", "chiave", "Q1"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterPointerRoom(c.slots);
        engine().attributes().set("SELEZ", c.selez);
        engine().attributes().set("pointerDraw", c.pointerDraw);
        move(c.px, c.py);
        auto p = pictures();
        ASSERT_EQ(p.size(), c.pictures);
        for (const auto& img : p) {
            // The slot's own picture at its own size, opaque, 25 up and left of the finger.
            EXPECT_EQ(std::make_pair(img.x, img.y), std::make_pair(c.px - 25, c.py - 25));
            EXPECT_EQ(std::make_tuple(img.w, img.h, img.scaleX, img.scaleY),
                      std::make_tuple(100.0, 100.0, 1.0, 1.0));
            EXPECT_EQ(img.opacity, 1);
        }
    }
}

TEST_F(Pointer, PictureIsDrawnEveryFrameWhereverThePointerIs) {
    enterPointerRoom({"chiave"});
    engine().attributes().set("SELEZ", "chiaveSEL");
    move(100, 100);
    move(150, 120);
    advanceFrames(3);
    // Two moves and three idle frames still leave one picture, at 150 - 25 = 125 and 120 - 25 =
    // 95: it is drawn anew each frame and leaves no trail.
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_EQ(std::make_pair(pictures()[0].x, pictures()[0].y), std::make_pair(125.0, 95.0));
}

}  // namespace
