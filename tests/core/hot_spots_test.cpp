// The hot-spot regions of the music room and the kitchen on their real scene data: where a press
// counts (inside, outside, on an edge), which keys and selections let it through, the intro copy
// without a region, the round trip into each close-up and back, and the quiet area after a puzzle.
#include <gtest/gtest.h>

#include "house_kit.h"

namespace {

using house_kit::HouseFixture;

constexpr int kMusicRoom = 90, kKitchen = 93, kPiano = 103, kPlates = 94, kIntroMusicRoom = 108;

struct Point {
    double x, y;
    bool inside;
    const char* what;
};

class HotSpots : public HouseFixture {
  protected:
    // Enters the room, presses (x, y) and tells whether the press asked for `target`.
    bool pressLeadsTo(int room, double x, double y, int target, const char* selez = "z") {
        enter(room);
        select(selez);
        press(x, y);
        auto r = requested();
        if (r) {
            EXPECT_EQ(r->target, target);
            EXPECT_DOUBLE_EQ(r->outSec, 0.4);
            EXPECT_DOUBLE_EQ(r->inSec, 0.4);
        }
        return r.has_value();
    }
};

// Polygon (304,282), (527,293), (526,245), (306,239). The crossing rule counts a left edge in
// and a right edge out, as boxes are half-open.
TEST_F(HotSpots, PianoPolygonHits) {
    const Point points[] = {
        {415, 265, true, "middle of the piano"},
        {310, 245, true, "near the top-left corner"},
        {520, 288, true, "near the bottom-right corner"},
        {305, 260.5, true, "on the left edge"},
        {526.5, 269, false, "on the right edge"},
        {300, 260, false, "left of it"},
        {530, 270, false, "right of it"},
        {415, 236, false, "above it"},
        {415, 295, false, "below it"},
        {310, 285, false, "inside the box but below the slanted bottom edge"},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(pressLeadsTo(kMusicRoom, p.x, p.y, kPiano), p.inside);
        EXPECT_TRUE(soundsPlayed().empty()) << "the piano makes no sound";
    }
}

// Polygon (191,105), (189,151), (27,140), (28,83).
TEST_F(HotSpots, KitchenPolygonHits) {
    const Point points[] = {
        {110, 118, true, "middle of the area"},
        {30, 90, true, "near the top-left corner"},
        {185, 145, true, "near the bottom-right corner"},
        {27.5, 111.5, true, "on the left edge"},
        {190, 128, false, "on the right edge"},
        {20, 110, false, "left of it"},
        {195, 128, false, "right of it"},
        {110, 80, false, "above it"},
        {110, 155, false, "below it"},
        {185, 90, false, "inside the box but above the slanted top edge"},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(pressLeadsTo(kKitchen, p.x, p.y, kPlates), p.inside);
        EXPECT_TRUE(soundsPlayed().empty());
    }
}

TEST_F(HotSpots, PianoAnswersWhileItsKeyIsTwoWhateverIsSelected) {
    struct Case {
        eng::Value pianoforte;
        const char* selez;
        bool leads;
    };
    const Case cases[] = {
        {2, "z", true},     {"2", "z", true}, {2, "chiaveSEL", true}, {2, "TEXT", true},
        {2, "POPUP", true}, {1, "z", false},  {0, "z", false},        {"1", "chiaveSEL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pianoforte " + c.pianoforte.text() + " under " + c.selez);
        setObjMap("pianoforte", c.pianoforte);
        EXPECT_EQ(pressLeadsTo(kMusicRoom, 415, 265, kPiano, c.selez), c.leads);
    }
}

TEST_F(HotSpots, KitchenAnswersWithNothingSelectedWhileItsKeyIsTwo) {
    struct Case {
        eng::Value portelloCucina;
        const char* selez;
        bool leads;
    };
    const Case cases[] = {
        {2, "z", true},      {"2", "z", true}, {2, "chiaveSEL", false}, {2, "TEXT", false},
        {2, "POPUP", false}, {1, "z", false},  {0, "z", false},         {"0", "z", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("portelloCucina " + c.portelloCucina.text() + " under " + c.selez);
        setObjMap("portelloCucina", c.portelloCucina);
        EXPECT_EQ(pressLeadsTo(kKitchen, 110, 118, kPlates, c.selez), c.leads);
    }
}

TEST_F(HotSpots, IntroMusicRoomHasNoRegion) {
    enter(kIntroMusicRoom);
    ASSERT_EQ(scene()->region(0), nullptr);
    for (const char* sel : {"z", "TEXT"}) {
        select(sel);
        press(415, 265);
        EXPECT_FALSE(requested()) << sel;
    }
}

TEST_F(HotSpots, RoundTripsIntoEachCloseUpAndBack) {
    // The piano, then its right arrow back to the music room.
    enter(kMusicRoom);
    press(415, 265);
    advanceMs(850);
    ASSERT_EQ(sceneId(), kPiano);
    forgetSounds();
    ASSERT_TRUE(pressActor(70));
    advanceMs(850);
    EXPECT_EQ(sceneId(), kMusicRoom);
    EXPECT_EQ(soundsPlayed().front(), 68);

    // The plates, then their back button (silent) to the kitchen.
    enter(kKitchen);
    press(110, 118);
    advanceMs(850);
    ASSERT_EQ(sceneId(), kPlates);
    forgetSounds();
    ASSERT_TRUE(pressActor(74));
    EXPECT_TRUE(soundsPlayed().empty());
    advanceMs(850);
    EXPECT_EQ(sceneId(), kKitchen);
}

// A puzzle just solved leaves its key at 1; the room's object settles it to 0 500 ms into the
// next visit. Neither state lets the area through.
TEST_F(HotSpots, SolvedPuzzlesAreaStaysQuietWhileItsKeySettles) {
    struct Case {
        int room;
        const char* key;
        double x, y;
    };
    for (const Case& c :
         {Case{kMusicRoom, "pianoforte", 415, 265}, Case{kKitchen, "portelloCucina", 110, 118}}) {
        SCOPED_TRACE(c.key);
        setObjMap(c.key, 1);
        enter(c.room);
        press(c.x, c.y);
        EXPECT_FALSE(requested());
        advanceMs(600);
        ASSERT_TRUE(eng::looseEq(objMap(c.key), 0));
        press(c.x, c.y);
        EXPECT_FALSE(requested());
    }
}

}  // namespace
