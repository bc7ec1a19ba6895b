// The item close-up: its set-up inside the creating press, arming 100 ms after creation, the
// strict close area, its close steps and its drawing; and the examinable objects that open it.
#include <gtest/gtest.h>

#include "core/close_up_pop.h"
#include "interaction_kit.h"
#include "platform/frame_clock.h"

namespace {

using interaction_kit::InteractionFixture;
using interaction_kit::Json;

// Opens close-ups in small made-up rooms, waits a chosen time and presses at chosen points, then
// looks at what is left, heard and drawn. A close-up is an actor of type 223: creating it dims the
// arrows and sets SELEZ to POPUP, and a press that is late enough and in the right place removes
// it. The tests run open(), runToMsAfterOpening() and press() in that order, and openedAt_ links
// them, since the wait counts from the latest open(). The second fixture reaches the same view by
// pressing an object in the room instead of creating it directly.
class CloseUp : public InteractionFixture {
  protected:
    // A room with the two navigation arrows (group 5) and a plain object outside the group.
    void enterRoomWithArrows(int id = 85) {
        enterRoom(id, Json::array({Json{{"type", "DX"}, {"x", 740}, {"y", 200}},
                                   Json{{"type", "SX"}, {"x", 10}, {"y", 200}},
                                   Json{{"type", "soldatino"}, {"x", 502}, {"y", 363}}}));
    }
    // Opens a close-up as its creators do: create, then set the animation at once.
    eng::Actor* open(const std::string& key, double x = 134, double y = 38) {
        // The reference can come back empty, so it is tested before use and the tests assert on
        // the returned pointer. The animation has to be set here, before a frame runs, because it
        // decides which picture and lines the view shows.
        eng::ActorRef ref = scene()->createActor(223, x, y, eng::Place::Front);
        if (!ref) return nullptr;
        ref->setAnimation(key);
        openedAt_ = engine().nowMicros();
        return ref.get();
    }
    // Runs frames so that the next one falls at least `ms` after the close-up was opened.
    void runToMsAfterOpening(double ms) {
        // The loop stops one frame short of the target, so the frame that follows this call is the
        // first at or past it. The target is in microseconds: 110 ms adds 110000 to openedAt_.
        const std::int64_t target = openedAt_ + std::int64_t(ms * 1000);
        while (plat::frameTimeMicros(frameIndex() + 1) < target) advanceFrames(1);
    }
    // Lists the DX arrows first and then the SX ones. The room has one of each, so a result of two
    // values also proves that both arrows are still there.
    std::vector<double> arrowOpacities() {
        std::vector<double> out;
        for (eng::Actor* a : actors("DX")) out.push_back(a->opacity());
        for (eng::Actor* a : actors("SX")) out.push_back(a->opacity());
        return out;
    }
    std::int64_t openedAt_ = 0;
};

// No frame runs between open() and the checks, so whatever they see was done during creation or by
// setting the animation. The three starting selections show that POPUP replaces an empty hand, a
// selected item and the text box alike.
TEST_F(CloseUp, SetUpRunsInsideTheCreatingCall) {
    for (const char* before : {"z", "chiaveSEL", "TEXT"}) {
        SCOPED_TRACE(before);
        enterRoomWithArrows();
        engine().attributes().set("SELEZ", before);
        ASSERT_NE(open("bigliettoPORTA"), nullptr);
        EXPECT_EQ(selez(), "POPUP");
        EXPECT_EQ(arrowOpacities(), (std::vector<double>{0.1, 0.1}));
        // The soldatino is the control: the dimming must reach the two arrows and leave other
        // actors at full opacity.
        EXPECT_EQ(actor("soldatino")->opacity(), 1);
    }
}

// Takes one moment on each side of the 100 ms limit. The point (640, 60) lies inside the close
// area of a view at (134, 38), so time alone decides whether the press works.
TEST_F(CloseUp, ArmsOneHundredMillisecondsAfterCreation) {
    struct Arming {
        double ms;
        bool closes;
    };
    for (const Arming& c : {Arming{90, false}, Arming{110, true}}) {
        SCOPED_TRACE(c.ms);
        enterRoomWithArrows();
        // Sounds are emptied for each case, or the 380 of an earlier closing would be counted
        // again.
        platform().sounds.clear();
        eng::Actor* view = open("fogliettoCucina");
        ASSERT_NE(view, nullptr);
        runToMsAfterOpening(c.ms);
        press(640, 60);
        EXPECT_EQ(actors(223).empty(), c.closes);
        EXPECT_EQ(soundsPlayed(), c.closes ? std::vector<int>{380} : std::vector<int>{});
        if (!c.closes) {
            // The same press once it is armed.
            runToMsAfterOpening(110);
            // A press that came too early must not use the view up: the same view, pressed at the
            // same point once armed, still closes.
            press(640, 60);
            EXPECT_TRUE(actors(223).empty());
        }
    }
}

// The area is relative to the view: x must be greater than its x + 473 and y less than its y + 44.
// At (134, 38) that gives 607 and 82, so 608 and 81 close while 607 and 82 do not. The press must
// land on the picture as well, which is why 670 fails although it is past 607. The rows at (141,
// 42) move the limits to 614 and 86, proving that they follow the position.
TEST_F(CloseUp, CloseAreaBoundsAreStrict) {
    struct Bound {
        double cx, cy;  // where the creator placed it
        double px, py;
        bool closes;
    };
    const std::vector<Bound> cases = {
        {134, 38, 607, 60, false},                             // x exactly at position + 473
        {134, 38, 608, 60, true},  {134, 38, 640, 82, false},  // y exactly at position + 44
        {134, 38, 640, 81, true},  {134, 38, 665, 38, true},   // the picture's top-right corner
        {134, 38, 670, 60, false},                             // in the area but beside the picture
        {134, 38, 500, 60, false},                             // on the picture, left of the area
        {141, 42, 614, 60, false}, {141, 42, 615, 60, true},
        {141, 42, 640, 86, false}, {141, 42, 640, 85, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "at (" << c.cx << "," << c.cy << ") press (" << c.px << "," << c.py << ")");
        enterRoomWithArrows();
        ASSERT_NE(open("QuadroUfficio", c.cx, c.cy), nullptr);
        // 150 ms is well past arming, so a view that stays open can be put down to the position of
        // the press.
        runToMsAfterOpening(150);
        press(c.px, c.py);
        EXPECT_EQ(actors(223).empty(), c.closes);
    }
}

TEST_F(CloseUp, CloseRestoresArrowsAndHandsTheSelectionToTheBar) {
    enterRoomWithArrows();
    engine().attributes().set("pointerDraw", false);  // as a readable slot leaves it
    ASSERT_NE(open("indizioDEI"), nullptr);
    runToMsAfterOpening(150);
    // Emptied right before the press, so that the single SELEZ event expected below must come from
    // the closing.
    bar->events.clear();
    press(640, 60);
    EXPECT_TRUE(actors(223).empty());
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(arrowOpacities(), (std::vector<double>{1, 1}));
    EXPECT_TRUE(attr("pointerDraw").boolean());
    EXPECT_EQ(bar->events, std::vector<std::string>{"SELEZ"});
    // Closing tells the bar but leaves SELEZ as it is. Code that runs straight after a close still
    // sees POPUP and must not take the selection for free yet.
    EXPECT_EQ(selez(), "POPUP");  // the bar clears it 100 ms later
}

// The second view opens 50 ms after the first and overwrites openedAt_, so the 150 ms count from
// the younger one and both are armed. One press then reaches both, and each plays its own sound
// and sends its own event.
TEST_F(CloseUp, TwoOpenCloseUpsCloseTogetherFromTheirSharedArea) {
    enterRoomWithArrows();
    ASSERT_NE(open("seqPiano"), nullptr);
    advanceMs(50);
    ASSERT_NE(open("indizioDEI"), nullptr);
    runToMsAfterOpening(150);
    bar->events.clear();
    press(640, 60);
    EXPECT_TRUE(actors(223).empty());
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 380}));
    EXPECT_EQ(bar->events, (std::vector<std::string>{"SELEZ", "SELEZ"}));
}

// Order matters here: the backdrop has to come first or it would darken the picture. The languages
// cover both fonts, with KO alone expecting 659, and the extra sixth line of RU.
TEST_F(CloseUp, DrawsBackdropThenPictureInTheLinesFont) {
    struct FontCase {
        const char* lang;
        int font;
    };
    for (const FontCase& f :
         {FontCase{"EN", 658}, FontCase{"RU", 658}, FontCase{"DE", 658}, FontCase{"KO", 659}}) {
        SCOPED_TRACE(f.lang);
        engine().attributes().set("LENGUAGE", f.lang);
        enterRoomWithArrows();
        eng::Actor* view = open("lista");
        ASSERT_NE(view, nullptr);
        // The image is registered under the key of the view's current animation, which is known
        // only once the view is open. Its 532 by 404 size is what the picture item must report
        // below.
        engine().resourceMap().putImage(view->currentAnimation()->key, plat::Image::make(532, 404));
        advanceFrames(1);
        std::vector<const plat::DrawItem*> mine;
        // Items keep their drawing order, so the first from this script must be the backdrop and
        // the second the picture.
        for (const auto& item : displayList().items)
            if (item.drawer.script == "ActorEvents_223") mine.push_back(&item);
        ASSERT_GE(mine.size(), 2u);
        const auto* backdrop = std::get_if<plat::ShapeItem>(&mine[0]->what);
        ASSERT_NE(backdrop, nullptr);
        EXPECT_TRUE(backdrop->filled);
        EXPECT_EQ(backdrop->shape, plat::Shape::Rect);
        EXPECT_EQ(std::tie(backdrop->x, backdrop->y, backdrop->w, backdrop->h),
                  std::make_tuple(0.0, 0.0, 800.0, 500.0));
        EXPECT_EQ(backdrop->color, (plat::Color{0, 0, 0, 255}));
        EXPECT_DOUBLE_EQ(backdrop->opacity, 0.8);
        // Over the backdrop, the picture again at full opacity where the close-up stands.
        const auto* picture = std::get_if<plat::ImageItem>(&mine[1]->what);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(std::tie(picture->x, picture->y, picture->w, picture->h),
                  std::make_tuple(134.0, 38.0, 532.0, 404.0));
        EXPECT_EQ(picture->opacity, 1);
        const auto lines = drawn<plat::TextItem>("ActorEvents_223");
        // No story file is set in this test, yet the lines are counted: they are drawn even when
        // they have no story text to show.
        EXPECT_EQ(lines.size(), std::string(f.lang) == "RU" ? 6u : 5u);
        for (const auto& t : lines) EXPECT_EQ(t.font, f.font);
    }
}

TEST_F(CloseUp, ListLinesComeFromTheStoryFileTwentyMillisecondsAfterCreation) {
    std::string rows;
    // Each row is named after its index from zero, so an expected "-r9" means row 9 of the file.
    // The rows are joined by two characters, and the exact texts below show that neither of them
    // ends up in a line or makes an extra row.
    for (int i = 0; i < 25; ++i) rows += (i ? "\r\n" : "") + std::string("r") + std::to_string(i);
    setAssetText("assets/data/ENtestitollard.txt", rows);
    setAssetText("assets/data/RUtestitollard.txt", rows);
    struct Lines {
        const char* lang;
        std::vector<std::tuple<std::string, double, double>>
            lines;  // text, offset from the position
    };
    // Lines stand 45 apart. EN shows rows 9 to 13 in order from 70; RU starts higher at 50, moves
    // row 10 to fifth place and adds row 24 with a space as prefix, 35 below it.
    const std::vector<Lines> cases = {
        {"EN",
         {{"-r9", 160, 70},
          {"-r10", 160, 115},
          {"-r11", 160, 160},
          {"-r12", 160, 205},
          {"-r13", 160, 250}}},
        {"RU",
         {{"-r9", 160, 50},
          {"-r11", 160, 95},
          {"-r12", 160, 140},
          {"-r13", 160, 185},
          {"-r10", 160, 230},
          {" r24", 160, 265}}},
        {"DE",
         {{"-", 160, 70},
          {"-", 160, 115},
          {"-", 160, 160},
          {"-", 160, 205},
          {"-", 160, 250}}},  // no file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        engine().attributes().set("LENGUAGE", c.lang);
        enterRoomWithArrows();
        ASSERT_NE(open("lista", 134, 38), nullptr);
        advanceFrames(1);  // before 20 ms: the prefixes alone
        for (const auto& t : drawn<plat::TextItem>("ActorEvents_223"))
            EXPECT_TRUE(t.text == "-" || t.text == " ");
        // The wait ends just before the frame that passes 40 ms, so one more frame is run to have
        // the lines drawn with their rows.
        runToMsAfterOpening(40);
        advanceFrames(1);
        std::vector<std::tuple<std::string, double, double>> got;
        for (const auto& t : drawn<plat::TextItem>("ActorEvents_223"))
            got.emplace_back(t.text, t.x - 134, t.y - 38);
        EXPECT_EQ(got, c.lines);
    }
}

// The file has 14 rows, so rows 9 to 13 exist and a missing text cannot explain the empty result.
// Its rows are parted by a lone carriage return this time.
TEST_F(CloseUp, OtherKeysDrawNoLines) {
    setAssetText("assets/data/ENtestitollard.txt", "a\rb\rc\rd\re\rf\rg\rh\ri\rj\rk\rl\rm\rn");
    enterRoomWithArrows();
    ASSERT_NE(open("bigliettoPORTA"), nullptr);
    advanceMs(50);
    EXPECT_TRUE(drawn<plat::TextItem>("ActorEvents_223").empty());
}

// --- Examinable objects

class Examinable : public InteractionFixture {
  protected:
    void enterOffice() {
        enterRoom(85, Json::array({Json{{"type", "QuadroUfficio"}, {"x", 300}, {"y", 100}}}));
    }
};

// The view takes the object's own type name as its animation key and stands at (141, 42), wherever
// the object is in the room. Opening is silent and sends the bar nothing, unlike closing.
TEST_F(Examinable, PressWithNothingSelectedOpensTheObjectsOwnPicture) {
    enterOffice();
    ASSERT_TRUE(pressActor("QuadroUfficio"));
    auto views = actors(223);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->animation(), "QuadroUfficio");
    EXPECT_EQ(std::make_pair(views[0]->x(), views[0]->y()), std::make_pair(141.0, 42.0));
    EXPECT_EQ(selez(), "POPUP");
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_TRUE(bar->events.empty());
    EXPECT_TRUE(attr("pointerDraw").boolean());
}

// Two separate guards are tested. First SELEZ is set back to z while a view is still open, so the
// living view alone must stop a second one. Then the room is entered afresh with no view, so the
// selection alone must stop it.
TEST_F(Examinable, OpensNothingWhileACloseUpLivesOrSomethingIsSelected) {
    enterOffice();
    ASSERT_TRUE(pressActor("QuadroUfficio"));
    engine().attributes().set("SELEZ", "z");  // as after the drop-down closed over it
    ASSERT_TRUE(pressActor("QuadroUfficio"));
    EXPECT_EQ(actors(223).size(), 1u);
    EXPECT_EQ(actor("QuadroUfficio")->script("POPupOpenB")->getAttribute("counter").number(), 1);

    for (const char* sel : {"scararedSEL", "TEXT", "POPUP"}) {
        SCOPED_TRACE(sel);
        enterOffice();
        engine().attributes().set("SELEZ", sel);
        ASSERT_TRUE(pressActor("QuadroUfficio"));
        EXPECT_TRUE(actors(223).empty());
    }
}

TEST_F(Examinable, DisabledBehaviourIgnoresPresses) {
    enterOffice();
    // pressActor still reports true with the behaviour off, since the press does reach the object;
    // the missing view is what shows that the script did not run. Switching it on again is enough
    // to make the next press work.
    actor("QuadroUfficio")->enableScript("POPupOpenB", false);
    ASSERT_TRUE(pressActor("QuadroUfficio"));
    EXPECT_TRUE(actors(223).empty());
    actor("QuadroUfficio")->enableScript("POPupOpenB", true);
    ASSERT_TRUE(pressActor("QuadroUfficio"));
    EXPECT_EQ(actors(223).size(), 1u);
}

}  // namespace
