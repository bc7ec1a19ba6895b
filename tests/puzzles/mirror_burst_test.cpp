// The mirror's burst of light in the mirror close-up at a new game: its sound at creation,
// 200 ms unseen, then full and fading out over 0.8 s, gone 1000 ms after its creation; bursts
// made together sound and fade together; the sliders' solving step makes one and nothing of
// it reaches the cellar.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "closeups_kit.h"

namespace {

using closeups_kit::PuzzleFixture;

constexpr int kMirror = 99, kCellar = 98, kBurst = 342, kBurstSound = 871;

class MirrorBurst : public PuzzleFixture {
  protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        if (HasFatalFailure()) return;
        enter(kMirror);
    }
    eng::ActorRef create() { return scene()->createActor(kBurst, 0, 0, eng::Place::Front); }
    int burstSounds() {
        int n = 0;
        for (int s : soundsPlayed()) n += s == kBurstSound;
        return n;
    }
    // The burst's picture in this frame's display list, or null.
    const plat::ImageItem* drawnBurst() {
        for (const auto& item : displayList().items)
            if (item.drawer.actorType == kBurst)
                if (const auto* img = std::get_if<plat::ImageItem>(&item.what)) return img;
        return nullptr;
    }
};

TEST_F(MirrorBurst, ItSoundsStaysUnseenThenShowsFadesAndGoes) {
    eng::ActorRef burst = create();
    const std::int64_t created = frameIndex();
    ASSERT_TRUE(burst.live());
    EXPECT_TRUE(burst->keepActiveOffScreen);
    EXPECT_EQ(burst->opacity(), 0);
    EXPECT_EQ(burst->layerName(), "front");
    EXPECT_EQ(burstSounds(), 1) << "at once";

    // 200 ms are exactly 13 frames; the fade of 0.8 s 52 more.
    advanceFrames(12);
    EXPECT_EQ(burst->opacity(), 0);
    EXPECT_EQ(drawnBurst(), nullptr);
    advanceFrames(1);
    EXPECT_EQ(burst->opacity(), 1);
    const plat::ImageItem* img = drawnBurst();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->opacity, 1);
    EXPECT_EQ(img->x, 0);
    EXPECT_EQ(img->y, 0);
    EXPECT_EQ(img->w, 800);
    EXPECT_EQ(img->h, 480);
    advanceFrames(26);
    EXPECT_NEAR(burst->opacity(), 0.5, 1e-9) << "linear";
    advanceFrames(25);
    ASSERT_EQ(frameIndex(), created + 64);
    ASSERT_TRUE(burst.live());
    EXPECT_NEAR(burst->opacity(), 1.0 / 52, 1e-5);
    advanceFrames(1);
    EXPECT_FALSE(burst.live()) << "removed 1000 ms after its creation";
    EXPECT_EQ(burstSounds(), 1);
}

TEST_F(MirrorBurst, BurstsMadeTogetherSoundAndFadeTogether) {
    eng::ActorRef a = create();
    eng::ActorRef b = create();
    EXPECT_EQ(burstSounds(), 2);
    for (int f = 0; f < 64; ++f) {
        advanceFrames(1);
        ASSERT_TRUE(a.live() && b.live());
        EXPECT_EQ(a->opacity(), b->opacity()) << "frame " << f;
    }
    advanceFrames(1);
    EXPECT_FALSE(a.live());
    EXPECT_FALSE(b.live());
}

TEST_F(MirrorBurst, TheSlidersSolvingStepMakesOneAndTheCellarShowsNone) {
    eng::Actor* slider = actor("tastoSpecchio");
    ASSERT_NE(slider, nullptr);
    slider->sendEvent("tastoSpecchioB", "fin");
    std::vector<eng::Actor*> bursts = actors(kBurst);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->x(), 0);
    EXPECT_EQ(bursts[0]->y(), 0);
    EXPECT_EQ(bursts[0]->layerName(), "front");
    EXPECT_EQ(burstSounds(), 1);
    EXPECT_TRUE(objMap("specchio").looseEquals(1));

    advanceMs(1000);
    EXPECT_TRUE(actors(kBurst).empty()) << "its course has ended as the switch begins";
    expectSwitchTo(kCellar);
    advanceMs(500);
    ASSERT_EQ(sceneId(), kCellar);
    EXPECT_TRUE(actors(kBurst).empty());
}

}  // namespace
