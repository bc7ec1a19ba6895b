// The mirror sliders (specchioPUZZLE) on their own scene data at a new game: the start places
// and pictures in their layer order, the drag with its bounds and the picture's opacity, the
// four places that solve, `fin` run by every moving slider with one way back, the release
// anywhere, the selection, and picture names that are missing or not plain file names.
#include <gtest/gtest.h>

#include "closeups_kit.h"

namespace {

using closeups_kit::PuzzleFixture;

constexpr int kMirror = 99, kCellar = 98;
constexpr int kBurst = 342;

class MirrorSliders : public PuzzleFixture {
  protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        if (HasFatalFailure()) return;
        // The cellar's state that lets the mirror open this close-up.
        setObjMap("sportSpecchio", 0);
        setObjMap("gancio", 0);
    }
    eng::Actor* slider(const std::string& type) {
        return actorWith("tastoSpecchio", "tastoSpecchioB", "type", eng::Value(type));
    }
    double yOf(const std::string& type) { return slider(type)->y(); }
    // Presses the slider at its centre, drags the finger by dy in a few moves, and keeps
    // holding (release() ends it).
    void grab(const std::string& type, double dy) {
        eng::Actor* s = slider(type);
        ASSERT_NE(s, nullptr);
        auto [x, y] = s->hitCenter();
        press(x, y);
        for (int i = 1; i <= 4; ++i) move(x, y + dy * i / 4);
    }
    void slide(const std::string& type, double dy) {
        grab(type, dy);
        release(0, 240);
    }
    // The four attached pictures as this frame draws them, back to front.
    std::vector<plat::ImageItem> pictures() {
        std::vector<plat::ImageItem> out;
        for (const plat::DrawItem& item : displayList().items)
            if (item.drawer.script == "picture")
                out.push_back(std::get<plat::ImageItem>(item.what));
        return out;
    }
    double opacityOf(const std::string& type) {
        plat::ImagePtr image = engine().loadPicture(type + ".png");
        for (const plat::ImageItem& p : pictures())
            if (p.image == image) return p.opacity;
        return -1;
    }
    int counter() { return int(attrOf(slider("lui"), "tastoSpecchioB", "counter").number()); }
};

TEST_F(MirrorSliders, TheSlidersStartBelowTheirCentreWithTheirPicturesAlmostHidden) {
    enter(kMirror);
    const std::pair<const char*, double> starts[] = {
        {"lui", 175}, {"nero", 175}, {"occhi", 339}, {"sangue", 339}};
    for (const auto& [type, y] : starts) {
        SCOPED_TRACE(type);
        EXPECT_EQ(yOf(type), y);
        EXPECT_EQ(attrOf(slider(type), "tastoSpecchioB", "STX").number(), y - 49);
        EXPECT_DOUBLE_EQ(opacityOf(type), 0.01);
    }
    EXPECT_EQ(slider("occhi")->x(), 203) << "x never changes";
    EXPECT_EQ(counter(), 1) << "\"nero\" is in place from the start";

    // Back to front: lui, occhi, sangue, nero, each at (271, 25); then the frame overlay, then
    // the sliders on the front layer.
    std::vector<std::string> order;
    for (const plat::DrawItem& item : displayList().items) {
        if (item.drawer.script == "picture") {
            const auto& p = std::get<plat::ImageItem>(item.what);
            EXPECT_EQ(p.x, 271);
            EXPECT_EQ(p.y, 25);
            for (const char* type : {"lui", "nero", "occhi", "sangue"})
                if (p.image == engine().loadPicture(std::string(type) + ".png"))
                    order.push_back(type);
        } else if (item.drawer.script == "background mask") {
            order.push_back("mask");
        } else if (item.drawer.actorType == 982 && order.back() != "sliders") {
            order.push_back("sliders");
        }
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"lui", "occhi", "sangue", "nero", "mask", "sliders"}));
}

TEST_F(MirrorSliders, TheDragFollowsTheFingerAndRestsOnePixelInsideABound) {
    struct Case {
        double dy;  // finger movement from the press
        double y;   // where "lui" stays
        double opacity;
        bool inPlace;
    };
    for (const Case& c :
         {Case{-98, 77, 0.99, true}, Case{-150, 77, 0.99, true}, Case{-99, 76, 1.0, false},
          Case{-40, 135, 0.41, false}, Case{+60, 175, 0.01, false}}) {
        SCOPED_TRACE("finger moved by " + eng::numberText(c.dy));
        enter(kMirror);
        slide("lui", c.dy);
        EXPECT_EQ(yOf("lui"), c.y);
        EXPECT_NEAR(opacityOf("lui"), c.opacity, 1e-9);
        EXPECT_EQ(counter(), c.inPlace ? 2 : 1);
    }
}

TEST_F(MirrorSliders, NeroStopsCountingWhenRaisedAndCountsAgainAtTheBottom) {
    enter(kMirror);
    slide("nero", -30);
    EXPECT_EQ(yOf("nero"), 145);
    EXPECT_EQ(counter(), 0);
    slide("nero", +80);  // pushed past the lower bound
    EXPECT_EQ(yOf("nero"), 175);
    EXPECT_EQ(counter(), 1);
}

TEST_F(MirrorSliders, ThreePicturesShownAndNeroHiddenSolveOnceWithFourBursts) {
    enter(kMirror);
    slide("lui", -150);
    slide("occhi", -150);
    EXPECT_TRUE(objMap("specchio").looseEquals(2));
    grab("sangue", -150);  // still held when it comes into place
    EXPECT_EQ(objMap("specchio").number(), 1);
    advanceFrames(1);
    EXPECT_EQ(actors(kBurst).size(), 4u) << "every slider still moving runs fin";
    for (const char* type : {"lui", "nero", "occhi", "sangue"})
        EXPECT_FALSE(attrOf(slider(type), "tastoSpecchioB", "ABI").boolean()) << type;

    // No slider moves from now on, though a press still takes hold.
    const double y = yOf("sangue");
    move(0, 460);
    EXPECT_EQ(yOf("sangue"), y);
    release(0, 460);
    auto [x0, y0] = slider("nero")->hitCenter();
    press(x0, y0);
    EXPECT_TRUE(attrOf(slider("nero"), "tastoSpecchioB", "follow").boolean());
    move(x0, y0 - 60);
    EXPECT_EQ(yOf("nero"), 175);
    release(x0, y0 - 60);

    EXPECT_FALSE(requested());
    advanceMs(1000);
    expectSwitchTo(kCellar);
    advanceMs(900);
    EXPECT_EQ(sceneName(), "cantinaSecret");
}

TEST_F(MirrorSliders, TheSolveAsksToGoBackASecondLater) {
    enter(kMirror);
    slide("lui", -150);
    slide("occhi", -150);
    auto [x, y] = slider("sangue")->hitCenter();
    press(x, y);
    std::int64_t solvedIn = -1;
    for (int dy = 10; dy <= 150 && solvedIn < 0; dy += 10) {
        move(x, y - dy);
        if (objMap("specchio").looseEquals(1)) solvedIn = frameIndex();
    }
    ASSERT_GE(solvedIn, 0);
    EXPECT_EQ(yOf("sangue"), 241);
    expectSwitchAfter(solvedIn, 1000, kCellar);
}

TEST_F(MirrorSliders, AReleaseAnywhereEndsTheDrag) {
    enter(kMirror);
    grab("lui", -30);
    EXPECT_EQ(yOf("lui"), 145);
    release(700, 20);
    EXPECT_FALSE(attrOf(slider("lui"), "tastoSpecchioB", "follow").boolean());
    // A later drag elsewhere leaves the slider where it was.
    press(700, 300);
    move(700, 200);
    release(700, 200);
    EXPECT_EQ(yOf("lui"), 145);
}

TEST_F(MirrorSliders, WithAnItemSelectedTheSlidersDoNotTakeHold) {
    hold({"chiave"});
    enter(kMirror);
    select("chiaveSEL");
    slide("lui", -98);
    EXPECT_EQ(yOf("lui"), 175);
    EXPECT_FALSE(attrOf(slider("lui"), "tastoSpecchioB", "follow").boolean());
}

TEST_F(MirrorSliders, PictureNamesThatAreMissingOrNoPlainFileNamesGiveABlank) {
    addSceneCopy(kMirror, 2099, "mirrorOddNames", [](nlohmann::json& d) {
        d["actors"][0]["behaviours"][0]["values"]["type"] = "../lui";
        d["actors"][1]["behaviours"][0]["values"]["type"] = "nothing";
    });
    enter(2099);
    for (const std::string& path : platform().imagesLoaded)
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
    EXPECT_TRUE(traced("\"../lui.png\" is missing"));
    EXPECT_TRUE(traced("\"nothing.png\" is missing"));
    int blanks = 0;
    for (const plat::ImageItem& p : pictures())
        if (p.image->width == 1 && p.image->height == 1) ++blanks;
    EXPECT_EQ(blanks, 2);
    // The slider works as usual.
    slide("../lui", -30);
    EXPECT_EQ(yOf("../lui"), 145);
}

}  // namespace
