// The cellar's mandrakes on their own scene data: the order pressed as a window over the last
// six labels, the dip and its 100 ms lock, the hatch folding away, and the states in which the
// mandrakes ignore every press.
#include <gtest/gtest.h>

#include "closeups_kit.h"

namespace {

using closeups_kit::PuzzleFixture;

constexpr int kCellar = 98, kMusicRoom = 90;

class Mandrakes : public PuzzleFixture {
  protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        if (HasFatalFailure()) return;
        setObjMap("gancio", 0);  // the hook is done
    }
    eng::Actor* mandrake(const std::string& label) {
        return actorWith("mandragore", "mandragoreB", "anim", eng::Value(label));
    }
    // One press on the labelled mandrake, then its dip is over.
    void knock(const std::string& label) {
        clickOn(mandrake(label));
        advanceMs(100);
    }
    std::string code(const std::string& label = "1") {
        return attrOf(mandrake(label), "mandragoreB", "code").text();
    }
    eng::Actor* hatch() { return actor("sportSpecchio"); }
};

TEST_F(Mandrakes, EachShowsItsLabel) {
    enter(kCellar);
    for (const char* label : {"1", "2", "3", "4"}) EXPECT_EQ(mandrake(label)->animation(), label);
    EXPECT_EQ(code(), "");
}

TEST_F(Mandrakes, TheLastSixLabelsInOrderFoldTheHatchAway) {
    enter(kCellar);
    const char* presses[] = {"1", "2", "2", "4", "1", "3", "4"};
    const char* codes[] = {"1", "12", "122", "1224", "12241", "122413", "224134"};
    for (int i = 0; i < 7; ++i) {
        forgetSounds();
        knock(presses[i]);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{385});
        for (const char* label : {"1", "2", "3", "4"})
            EXPECT_EQ(code(label), codes[i]) << "shared by all four";
    }
    EXPECT_TRUE(objMap("sportSpecchio").looseEquals(1));
    forgetSounds();
    clickOn(mandrake("1"));
    EXPECT_EQ(code(), "241341");
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{385, 639}));
    EXPECT_EQ(objMap("sportSpecchio").number(), 0);
    EXPECT_TRUE(objMap("sportSpecchio").isNumber());
    advanceMs(100);
    EXPECT_GT(hatch()->scaleY(), 0) << "folding over 0.2 s";
    advanceMs(120);
    EXPECT_EQ(hatch()->scaleY(), 0);
    EXPECT_EQ(hatch()->scaleX(), 1);

    // Further presses do nothing; on the next entry the hatch is gone from the start.
    forgetSounds();
    knock("2");
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(code(), "241341");
    enter(kMusicRoom);
    enter(kCellar);
    EXPECT_EQ(hatch(), nullptr);
    EXPECT_EQ(code(), "") << "every visit starts with an empty code";
}

TEST_F(Mandrakes, APressDipsTheMandrakeFor100Ms) {
    enter(kCellar);
    eng::Actor* m = mandrake("3");
    const double y = m->y();
    ASSERT_TRUE(pressActor("mandragore", 2));  // the mandrake "3", pressed in this frame
    release(0, 240);
    EXPECT_EQ(m->y(), y + 5);
    EXPECT_FALSE(attrOf(m, "mandragoreB", "clickABI").boolean());

    // Within the dip the same mandrake is ignored; another one counts.
    forgetSounds();
    clickOn(m);
    EXPECT_TRUE(soundsPlayed().empty());
    clickOn(mandrake("2"));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{385});
    EXPECT_EQ(code(), "32");

    advanceMs(60);  // 100 ms after the first press
    EXPECT_EQ(m->y(), y);
    EXPECT_TRUE(attrOf(m, "mandragoreB", "clickABI").boolean());
}

TEST_F(Mandrakes, TheyIgnorePressesUntilTheHookIsDoneAndOnceTheHatchIsOpen) {
    struct Case {
        eng::Value gancio, sportSpecchio;
        const char* selez;
    };
    for (const Case& c : {Case{3, 1, "z"}, Case{2, 1, "z"}, Case{1, 1, "z"}, Case{0, 0, "z"},
                          Case{0, 1, "chiaveSEL"}, Case{0, 1, "POPUP"}}) {
        SCOPED_TRACE("gancio " + c.gancio.text() + ", sportSpecchio " + c.sportSpecchio.text() +
                     ", " + c.selez);
        setObjMap("gancio", c.gancio);
        setObjMap("sportSpecchio", c.sportSpecchio);
        enter(kCellar);
        select(c.selez);
        const double y = mandrake("4")->y();
        clickOn(mandrake("4"));
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(mandrake("4")->y(), y);
        EXPECT_EQ(code("4"), "");
    }
    // The hook's key as text counts too.
    setObjMap("gancio", "0");
    setObjMap("sportSpecchio", "1");
    enter(kCellar);
    clickOn(mandrake("4"));
    EXPECT_EQ(code("4"), "4");
}

}  // namespace
