// The music room's and the fireplace's objects: the moose and the small key it lets swing
// down, the painting that fades once the piano is solved, the medallion and the passage
// shutter, the hatch that takes two ornaments, the large medallion that takes two halves, and
// the intro copy of the room.
#include <gtest/gtest.h>

#include <cmath>

#include "room_objects_kit.h"

namespace {

using room_objects::RoomFixture;

// Plays single visits to the room by setting state keys and held items, pressing objects and
// stepping simulated time, then reads back keys, looks, sounds and the requested scene. State keys
// outlive a visit: enter starts a case with fresh values, while reenter carries the current ones
// into another scene or the same one. The two scenes meet in the key medagliaCamino, which the
// fireplace's large medallion lowers and the music room's medallion and shutter read. Many checks
// stop at 490 ms and again 10 ms later, to pin a delay of 500 ms from both sides.
constexpr int kMusicRoom = 90, kFireplace = 92, kCellar = 98, kCorridor = 89, kMusicIntro = 108;
// These are actor types, not scene ids. actor and pressActor take either such a number or an
// object's name.
constexpr int kMoose = 911, kSmallKey = 980, kPainting = 915, kMedallion = 917, kShutter = 913,
              kHatch = 919, kBigMedallion = 922;

// Adds the geometry needed to follow the swinging key. Its angle and centre both change during the
// swing, so the tests judge it by its pin and by how far it hangs from the vertical.
class MusicRoomObjects : public RoomFixture {
  protected:
    // Where the small key's pin is on the stage: 33 px above its centre in its own frame.
    static std::pair<double, double> pinOf(const eng::Actor& key) {
        // Angles are in degrees and turn clockwise on a stage whose y grows downwards. At 0 the
        // pin is at (cx, cy - 33), at 90 at (cx + 33, cy). At the starting 288.78 it is about 31
        // px left of the centre and 11 px above it.
        const double a = key.angle() * M_PI / 180;
        return {key.centerX() + 33 * std::sin(a), key.centerY() - 33 * std::cos(a)};
    }
    // The key's angle folded into (-180, 180], 0 hanging straight down from its pin.
    static double hangAngle(const eng::Actor& key) {
        // fmod keeps the sign of its first argument, so the remainder lies between -360 and 360
        // and one correction either way is enough. 288.78 becomes -71.22, and -270 becomes 90.
        double a = std::fmod(key.angle(), 360.0);
        if (a > 180) a -= 360;
        if (a <= -180) a += 360;
        return a;
    }
};

// Whatever alce was, the eye sets it to 1 at the press and a delayed step brings it to 0. Even a
// moose that is already done goes back through 1.
TEST_F(MusicRoomObjects, MooseTakesTheEyeInAnyStateAndIsDoneHalfASecondLater) {
    for (int state : {2, 1, 0}) {
        SCOPED_TRACE(state);
        enter(kMusicRoom, {{"alce", state}, {"chiavetta", 0}}, {"occhioAlce"});
        // A moose entered at 1 finishes by itself after 500 ms with sound 638. Waiting 600 ms lets
        // that happen, and markSounds then drops the sound from the list, so that case is pressed
        // at 0 as well.
        advanceMs(600);
        markSounds();
        select("occhioAlce");
        ASSERT_TRUE(pressActor(kMoose));
        // The lock sound, the bar's rebuild as the eye is used, the click.
        EXPECT_EQ(newSounds(), (std::vector<int>{69, 184, 380}));
        EXPECT_FALSE(holds("occhioAlce"));
        EXPECT_EQ(selez(), "z");
        EXPECT_TRUE(keyIs("alce", 1));
        EXPECT_EQ(actor(kMoose)->animation(), "1");
        advanceMs(490);
        EXPECT_TRUE(keyIs("alce", 1));
        advanceMs(10);
        EXPECT_TRUE(keyIs("alce", 0));
        EXPECT_EQ(actor(kMoose)->animation(), "0");
        // newSounds does not empty the list when read. It still holds the three sounds of the
        // press, with 638 added by the delayed step.
        EXPECT_EQ(newSounds(), (std::vector<int>{69, 184, 380, 638}));
    }
}

TEST_F(MusicRoomObjects, MooseIgnoresAnythingButTheEye) {
    for (const char* sel : {"z", "chiaveSEL", "med1SEL", "POPUP"}) {
        SCOPED_TRACE(sel);
        enter(kMusicRoom, {}, {"occhioAlce", "chiave", "med1"});
        advanceMs(200);
        // SELEZ is written directly because "z" and "POPUP" are not items that could be selected
        // from the bar.
        engine().attributes().set("SELEZ", sel);
        // A true result does not mean that the object reacted, as this press changes nothing. The
        // checks below have to show that.
        ASSERT_TRUE(pressActor(kMoose));
        advanceMs(600);
        EXPECT_TRUE(keyIs("alce", 2));
        EXPECT_EQ(actor(kMoose)->animation(), "2");
        EXPECT_EQ(held().size(), 3u);
        EXPECT_TRUE(newSounds().empty());
    }
}

TEST_F(MusicRoomObjects, SmallKeyHangsStillUntilTheMooseLetsItGoThenSwingsDownAndRests) {
    enter(kMusicRoom, {}, {"occhioAlce"});
    // The pointer is kept for the whole test, which works because the scene is not entered again.
    // A new visit would need a new lookup.
    eng::Actor* key = actor(kSmallKey);
    ASSERT_NE(key, nullptr);
    const double x0 = key->x(), y0 = key->y();
    const auto pin0 = pinOf(*key);
    advanceMs(2000);
    EXPECT_NEAR(key->angle(), 288.78, 0.01);
    EXPECT_NEAR(key->x(), x0, 0.01);
    EXPECT_NEAR(key->y(), y0, 0.01);
    // Still blocked by the moose.
    ASSERT_TRUE(pressActor(kSmallKey));
    EXPECT_EQ(held(), std::vector<std::string>{"occhioAlce"});

    select("occhioAlce");
    ASSERT_TRUE(pressActor(kMoose));
    // 400 ms after the press alce is still 1, so the key must not have moved. The next 500 ms go
    // past the change to 0 that releases it.
    advanceMs(400);
    EXPECT_NEAR(key->angle(), 288.78, 0.01);  // not yet
    advanceMs(500);
    // The start folds to -71.22, so the bound is -51.22: the key must have turned more than 20
    // degrees towards the bottom.
    EXPECT_GT(hangAngle(*key), 288.78 - 360 + 20);  // swinging down
    // It swings past the bottom and back, ever less, and comes to rest below its pin, which
    // stays where it was.
    double widest = 0;
    // At about 65 frames a second this follows the swing for some 13 s. The pin is checked on each
    // frame, the width only on the frames after 715, about the last 2 s, when the swing must have
    // died down to under 3 degrees.
    for (int i = 0; i < 13 * 65; ++i) {
        advanceFrames(1);
        const auto pin = pinOf(*key);
        ASSERT_NEAR(pin.first, pin0.first, 1.5);
        ASSERT_NEAR(pin.second, pin0.second, 1.5);
        if (i > 11 * 65) widest = std::max(widest, std::fabs(hangAngle(*key)));
    }
    EXPECT_LT(widest, 3);
    // Now it can be taken.
    ASSERT_TRUE(pressActor(kSmallKey));
    EXPECT_EQ(held(), std::vector<std::string>{"chiavetta"});
    EXPECT_TRUE(keyIs("chiavetta", 0));
}

TEST_F(MusicRoomObjects, KeyIsLetGo100MsIntoAVisitAfterTheMooseIsDone) {
    struct Case {
        int alce, chiavetta;
        bool released;
    };
    // The release needs alce at 0. With alce at 2 the key stays at its starting angle for the
    // whole 690 ms.
    for (const Case& c : std::vector<Case>{{0, 1, true}, {2, 1, false}}) {
        SCOPED_TRACE(c.alce);
        enter(kMusicRoom, {{"alce", c.alce}, {"chiavetta", c.chiavetta}});
        advanceMs(90);
        EXPECT_NEAR(actor(kSmallKey)->angle(), 288.78, 0.01);
        advanceMs(600);
        // The raw angle is compared, not the folded one. More than 1 degree away from the start
        // counts as let go.
        EXPECT_EQ(std::fabs(actor(kSmallKey)->angle() - 288.78) > 1, c.released);
    }
    // Taken earlier: no key, nothing to let go.
    enter(kMusicRoom, {{"alce", 0}, {"chiavetta", 0}});
    advanceMs(200);
    EXPECT_EQ(actor(kSmallKey), nullptr);
}

// Left within the half second after the eye, the moose finishes on the next visit.
TEST_F(MusicRoomObjects, MooseLeftAtOneIsDoneHalfASecondIntoTheNextVisit) {
    enter(kMusicRoom, {}, {"occhioAlce"});
    advanceMs(200);
    select("occhioAlce");
    ASSERT_TRUE(pressActor(kMoose));
    advanceMs(300);
    // Leaving 300 ms after the press drops the step due at 500 ms. alce therefore stays 1 through
    // the second in the corridor, and the next visit has to start the wait afresh.
    reenter(kCorridor);
    advanceMs(1000);
    ASSERT_TRUE(keyIs("alce", 1));

    reenter(kMusicRoom);
    EXPECT_EQ(actor(kMoose)->animation(), "1");
    advanceMs(490);
    EXPECT_TRUE(newSounds().empty());
    EXPECT_NEAR(actor(kSmallKey)->angle(), 288.78, 0.01);
    advanceMs(10);
    EXPECT_EQ(newSounds(), std::vector<int>{638});
    EXPECT_TRUE(keyIs("alce", 0));
    EXPECT_EQ(actor(kMoose)->animation(), "0");
    advanceMs(1000);
    EXPECT_GT(std::fabs(actor(kSmallKey)->angle() - 288.78), 20);  // swinging down
    // The key need not have come to rest: once alce is 0 it can be taken in mid-swing.
    ASSERT_TRUE(pressActor(kSmallKey));
    EXPECT_EQ(held(), std::vector<std::string>{"chiavetta"});
}

TEST_F(MusicRoomObjects, PaintingFadesOutHalfASecondIntoTheVisitAfterThePiano) {
    enter(kMusicRoom, {{"pianoforte", 1}});
    advanceMs(490);
    EXPECT_EQ(actor(kPainting)->opacity(), 1);
    // At 490 ms pianoforte is still 1 and blocks the item. The key, not the painting's opacity,
    // decides this, since the same press works later at half opacity.
    ASSERT_TRUE(pressActor("mandrake"));
    EXPECT_TRUE(held().empty());
    advanceMs(10);
    EXPECT_TRUE(keyIs("pianoforte", 0));
    EXPECT_EQ(newSounds(), std::vector<int>{639});
    advanceMs(250);
    // Half of the 0.5 s fade has passed. The tolerance of 0.08 allows for about 40 ms of frame
    // timing.
    EXPECT_NEAR(actor(kPainting)->opacity(), 0.5, 0.08);  // linear over 0.5 s
    // What lay behind it can be taken while it fades.
    ASSERT_TRUE(pressActor("mandrake"));
    ASSERT_TRUE(pressActor("piedePorco"));
    EXPECT_EQ(held(), (std::vector<std::string>{"mandrake", "piedePorco"}));
    advanceMs(300);
    EXPECT_EQ(actor(kPainting)->opacity(), 0);

    reenter(kMusicRoom);
    EXPECT_EQ(actor(kPainting), nullptr);
    // enter puts pianoforte back to 2, where the painting stays however long the visit lasts. The
    // reenter above kept 0, and so had no painting at all.
    enter(kMusicRoom);
    advanceMs(1500);
    EXPECT_EQ(actor(kPainting)->opacity(), 1);
    EXPECT_TRUE(keyIs("pianoforte", 2));
}

// Two conditions must hold for the press to lead anywhere: the key reads as a number other than 0,
// and SELEZ is "z". A target of 0 means that no scene change was requested.
TEST_F(MusicRoomObjects, MedallionLeadsToTheFireplaceUntilComplete) {
    struct Case {
        eng::Value state;
        const char* selection;
        const char* look;
        int target;
    };
    // The look and the number are read separately. " 2" counts as 2 and leads on, but no look has
    // that name, so "3" stays. The empty text also shows "3" but counts as 0 and leads nowhere.
    const std::vector<Case> cases = {
        {3, "z", "3", kFireplace},
        {2, "z", "2", kFireplace},
        {1, "z", "1", kFireplace},
        {"2", "z", "2", kFireplace},
        {0, "z", "0", 0},
        {3, "medCAM1SEL", "3", 0},
        {3, "TEXT", "3", 0},
        // Read as the number a text begins with; a look the picture lacks keeps the first one.
        {"3x", "z", "3", kFireplace},
        {"", "z", "3", 0},
        {" 2", "z", "3", kFireplace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.text() + " " + c.selection);
        enter(kMusicRoom, {{"medagliaCamino", c.state}});
        advanceMs(200);
        EXPECT_EQ(actor(kMedallion)->animation(), c.look);
        engine().attributes().set("SELEZ", c.selection);
        ASSERT_TRUE(pressActor(kMedallion));
        EXPECT_EQ(switchTarget(), c.target);
    }
    // An absent key counts 0.
    enter(kMusicRoom);
    // enter fills in the starting values, so the key can only be missing if it is erased
    // afterwards. The reenter then builds the room without it.
    engine().attributes().get("objMap").map()->erase("medagliaCamino");
    reenter(kMusicRoom);
    advanceMs(200);
    ASSERT_TRUE(pressActor(kMedallion));
    EXPECT_EQ(switchTarget(), 0);
}

// The shutter is the medallion's opposite: it leads on only at 0, and whatever is selected. At 0
// its opacity is 0 too, yet it must still take presses.
TEST_F(MusicRoomObjects, ShutterOpensOntoTheCellarOnceTheMedallionIsComplete) {
    struct Case {
        int medallion;
        const char* selection;
        double opacity;
        int target;
        std::vector<int> sounds;
    };
    for (const Case& c : std::vector<Case>{{0, "z", 0, kCellar, {68}},
                                           {0, "med1SEL", 0, kCellar, {68}},
                                           {0, "POPUP", 0, kCellar, {68}},
                                           {1, "z", 1, 0, {}},
                                           {3, "z", 1, 0, {}}}) {
        SCOPED_TRACE(std::to_string(c.medallion) + " " + c.selection);
        enter(kMusicRoom, {{"medagliaCamino", c.medallion}});
        advanceMs(200);
        EXPECT_EQ(actor(kShutter)->opacity(), c.opacity);
        engine().attributes().set("SELEZ", c.selection);
        markSounds();
        ASSERT_TRUE(pressActor(kShutter));
        EXPECT_EQ(switchTarget(), c.target);
        EXPECT_EQ(newSounds(), c.sounds);
    }
}

struct PieceStep {
    const char* piece;  // selected before the press ("" for nothing)
    int stateAfter;
    // An empty list also marks a press that places nothing. The loop below uses it to decide
    // whether the piece must be gone or still held.
    std::vector<int> sounds;
};

TEST_F(MusicRoomObjects, HatchTakesBothOrnamentsInEitherOrderAndOpens) {
    struct Case {
        const char* what;
        std::vector<PieceStep> steps;
    };
    // The hatch starts at 4. med1 alone gives 3, med2 alone gives 2, and the second of them gives
    // 1 in either order. Sound 736 comes with the press that reaches 1.
    const std::vector<Case> cases = {
        {"med2 first", {{"med2", 2, {467, 184}}, {"med1", 1, {467, 184, 736}}}},
        {"med1 first", {{"med1", 3, {467, 184}}, {"med2", 1, {467, 184, 736}}}},
        {"wrong pieces",
         {{"medCAM1", 4, {}}, {"", 4, {}}, {"med1", 3, {467, 184}}, {"medCAM2", 3, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(kMusicRoom, {}, {"med1", "med2", "medCAM1", "medCAM2"});
        advanceMs(200);
        for (const PieceStep& s : c.steps) {
            SCOPED_TRACE(s.piece);
            if (*s.piece) select(s.piece);
            markSounds();
            ASSERT_TRUE(pressActor(kHatch));
            EXPECT_TRUE(keyIs("sportelloSalaMusica", s.stateAfter));
            EXPECT_EQ(actor(kHatch)->animation(), std::to_string(s.stateAfter));
            EXPECT_EQ(newSounds(), s.sounds);
            if (!s.sounds.empty()) {
                EXPECT_FALSE(holds(s.piece));  // used up
            } else if (*s.piece) {
                EXPECT_TRUE(holds(s.piece));
            }
            // A refused piece stays selected. Without this reset the step with an empty piece
            // would press with medCAM1 still in hand.
            engine().attributes().set("SELEZ", "z");
            advanceMs(100);
        }
    }
}

TEST_F(MusicRoomObjects, HatchOpensHalfASecondAfterThePressThatPlacesTheSecondOrnament) {
    // State 2 means that med2 is already in place, so med1 alone completes the hatch.
    enter(kMusicRoom, {{"sportelloSalaMusica", 2}}, {"med1"});
    advanceMs(200);
    select("med1");
    ASSERT_TRUE(pressActor(kHatch));
    EXPECT_FALSE(holds("med1"));
    advanceMs(490);
    EXPECT_TRUE(keyIs("sportelloSalaMusica", 1));
    advanceMs(10);
    EXPECT_TRUE(keyIs("sportelloSalaMusica", 0));
    EXPECT_EQ(actor(kHatch)->animation(), "0");
    EXPECT_EQ(newSounds(), (std::vector<int>{467, 184, 736, 379}));
    // Open: what it held can be taken, and presses do nothing more.
    ASSERT_TRUE(pressActor("Q3"));
    EXPECT_EQ(held(), std::vector<std::string>{"Q3"});
    markSounds();
    ASSERT_TRUE(pressActor(kHatch));
    advanceMs(600);
    EXPECT_TRUE(newSounds().empty());
}

// Every press at 1 plays the mechanism and schedules the opening again.
TEST_F(MusicRoomObjects, HatchAtOneOpensOnAnyPressAndEachPressSchedulesAgain) {
    // Unlike the moose, a hatch found at 1 does not finish by itself: a full second passes without
    // a change.
    enter(kMusicRoom, {{"sportelloSalaMusica", 1}}, {"chiave"});
    advanceMs(1000);
    EXPECT_TRUE(keyIs("sportelloSalaMusica", 1));  // a leftover 1 waits for a press
    select("chiave");
    ASSERT_TRUE(pressActor(kHatch));
    EXPECT_EQ(selez(), "chiaveSEL");  // nothing is used
    advanceMs(200);
    engine().attributes().set("SELEZ", "z");
    ASSERT_TRUE(pressActor(kHatch));
    advanceMs(1000);
    // The presses come at 0 and 200 ms, so the openings fall due at 500 and 700 ms. The second one
    // still plays 379 although the hatch is open by then.
    EXPECT_EQ(newSounds(), (std::vector<int>{736, 736, 379, 379}));
    EXPECT_TRUE(keyIs("sportelloSalaMusica", 0));
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
}

TEST_F(MusicRoomObjects, LargeMedallionTakesBothHalvesAndReturnsToTheMusicRoom) {
    for (const char* first : {"medCAM1", "medCAM2"}) {
        SCOPED_TRACE(first);
        const std::string second = std::string(first) == "medCAM1" ? "medCAM2" : "medCAM1";
        enter(kFireplace, {}, {"medCAM1", "medCAM2", "med1"});
        advanceMs(200);
        EXPECT_EQ(actor(kBigMedallion)->animation(), "3");
        select("med1");  // an ornament of the hatch does nothing here
        ASSERT_TRUE(pressActor(kBigMedallion));
        EXPECT_TRUE(keyIs("medagliaCamino", 3));
        EXPECT_TRUE(newSounds().empty());

        select(first);
        ASSERT_TRUE(pressActor(kBigMedallion));
        // medCAM1 takes the key from 3 to 2, medCAM2 from 3 to 1. Whichever comes second takes it
        // straight to 0, with no waiting state such as the hatch has at 1.
        const int middle = std::string(first) == "medCAM1" ? 2 : 1;
        EXPECT_TRUE(keyIs("medagliaCamino", middle));
        EXPECT_EQ(actor(kBigMedallion)->animation(), std::to_string(middle));
        EXPECT_EQ(newSounds(), (std::vector<int>{467, 184}));

        advanceMs(100);
        select(second);
        markSounds();
        ASSERT_TRUE(pressActor(kBigMedallion));
        EXPECT_TRUE(keyIs("medagliaCamino", 0));
        EXPECT_EQ(actor(kBigMedallion)->animation(), "0");
        EXPECT_EQ(newSounds(), (std::vector<int>{467, 184, 736}));
        EXPECT_EQ(held(), std::vector<std::string>{"med1"});
        advanceMs(490);
        // The key is complete at the press, but the way back to the music room is requested only
        // 500 ms later.
        EXPECT_EQ(switchTarget(), 0);
        advanceMs(10);
        EXPECT_EQ(switchTarget(), kMusicRoom);
    }
}

// With the key already at 0 no half is needed: a press plays 736 and schedules the return. A
// second press does not put off the first one's request.
TEST_F(MusicRoomObjects, LargeMedallionCompleteReplaysTheMechanismOnEveryPress) {
    enter(kFireplace, {{"medagliaCamino", 0}});
    advanceMs(200);
    ASSERT_TRUE(pressActor(kBigMedallion));
    advanceMs(300);
    ASSERT_TRUE(pressActor(kBigMedallion));
    EXPECT_EQ(newSounds(), (std::vector<int>{736, 736}));
    EXPECT_EQ(switchTarget(), 0);
    advanceMs(200);
    EXPECT_EQ(switchTarget(), kMusicRoom);  // 500 ms after the first press
}

TEST_F(MusicRoomObjects, IntroCopyLeadsOnlyFromTheMedallionWithNothingSelected) {
    enter(kMusicIntro, {}, {});
    engine().attributes().set("SELEZ", "z");
    // SELEZ is "z" here, the value with which the medallion does lead on, so the lack of a scene
    // change comes from these objects and not from the selection.
    for (int type : {kMoose, kHatch, kShutter, kPainting}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(pressActor(type));
        EXPECT_EQ(switchTarget(), 0);
    }
    EXPECT_EQ(actor(kSmallKey), nullptr);
    EXPECT_EQ(actor(kMedallion)->animation(), "3");
    engine().attributes().set("SELEZ", "z");
    ASSERT_TRUE(pressActor(kMedallion));
    EXPECT_EQ(switchTarget(), kFireplace);
}

}  // namespace
