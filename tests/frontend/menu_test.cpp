// The menu's start in time order, its music rule, its title, and its scene data.
#include <gtest/gtest.h>

#include "engine/graphics.h"
#include "engine/text_assets.h"
#include "platform/frame_clock.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

// Tests step through the menu's start by times counted from the scene's own start, and check the
// state on both sides of a step, so a step that comes too early fails as surely as one that never
// comes.
class MenuStart : public FrontendFixture {
  protected:
    // Expected texts come from the asset itself, in the form the drawn text is compared in; row 0
    // serves for the title and row 15 for Reset's label.
    std::string row(const std::string& file, long i) {
        return eng::toCodePointForm(eng::rows(engine().readText(file)).at(i));
    }
    eng::Actor* play() { return actor("tollardSTbutton"); }
    eng::Actor* reset() { return actor("newgame"); }
    eng::Actor* languageButton() { return actor("buttonL"); }
    // Runs frames until the frame time has reached `ms` since the menu was built.
    void until(double ms) {
        while (scene()->elapsedMs() < ms) advanceFrames(1);
    }
    // Runs frames up to the last one before `ms` since the menu was built.
    void untilJustBefore(double ms) {
        // Looks one frame ahead and steps while that next frame still falls before the limit. With
        // frames of 1000/65, about 15.4 ms, and a start on a frame, a limit of 20 stops at 15.4,
        // since the next frame would be at 30.8. The limit is multiplied by 1000 because frame
        // times are in microseconds.
        while (plat::frameTimeMicros(frameIndex() + 1) - scene()->startMicros() <
               std::int64_t(ms * 1000))
            advanceFrames(1);
        // Fails when the limit had already passed at the call, as the loop then runs no frame. An
        // ASSERT in a helper leaves just the helper; the test goes on, marked as failed.
        ASSERT_LT(scene()->elapsedMs(), ms);
    }
};

// A device in English, a save in French: each step reads the language in force at its time.
TEST_F(MenuStart, EachStepReadsTheLanguageInForceAtItsTime) {
    // Must be written before the menu is entered, because the load at 50 ms reads it. The device
    // language stays EN until then, which lets each later check tell the two languages apart.
    writeSlot(
        R"({"LENGUAGE": "FR", "quenmar": "tollard", "objMap": {"load": 1}, "LOCtollard": "corridoio2"})");
    // Every language carries the same title; give the French file its own to tell them apart.
    std::string french = engine().readText("FRobjtollard.txt");
    // Replaces the text before the first carriage return and keeps the rest, so the later rows,
    // row 15 among them, stay in place.
    setAssetText("assets/data/FRobjtollard.txt", "Titre" + french.substr(french.find('\r')));
    enterMenu("EN");
    ASSERT_NE(play(), nullptr);
    ASSERT_NE(reset(), nullptr);
    ASSERT_NE(languageButton(), nullptr);

    // 0 ms: Play's label in the language from before the load.
    EXPECT_EQ(scriptAttr(play(), "ActorEvents_966", "_t").text(), "Play");
    // Reset already holds a label while hidden; its opacity and "_ok" are what tell that it is not
    // yet shown.
    EXPECT_EQ(scriptAttr(reset(), "ActorEvents_66", "_t").text(), "Reset");
    EXPECT_EQ(reset()->opacity(), 0);

    untilJustBefore(20);
    EXPECT_NE(languageButton()->animation(), "EN");
    until(20);
    EXPECT_EQ(languageButton()->animation(), "EN") << "20 ms: the pre-load language";

    untilJustBefore(50);
    EXPECT_EQ(attr("LENGUAGE").text(), "EN");
    until(50);
    EXPECT_EQ(attr("LENGUAGE").text(), "FR") << "50 ms: the load";
    EXPECT_EQ(attr("LOCtollard").text(), "corridoio2");

    untilJustBefore(100);
    EXPECT_EQ(scene()->getAttribute("SceneEvents_10", "_t").text(), "");
    until(100);
    EXPECT_EQ(scene()->getAttribute("SceneEvents_10", "_t").text(), "Titre")
        << "100 ms: the title in the loaded language";

    // The load runs up to one frame after 50 ms, so its follow-up falls between 150 and about
    // 165.4 ms (50 + 15.4 + 100). The button must still show EN before the first bound and FR by
    // the second.
    untilJustBefore(150);
    EXPECT_EQ(languageButton()->animation(), "EN");
    // Play's follow-up runs 100 ms after its load task ran (in the first frame at or after 50 ms).
    until(50 + 1000.0 / 65 + 100);
    EXPECT_EQ(languageButton()->animation(), "FR")
        << "about 150 ms: Play shows the loaded language";

    // Play has already put FR on the button, so a third language is set by hand; without it the FR
    // check at 200 ms would pass even if Reset did nothing.
    languageButton()->setAnimation("KO");
    untilJustBefore(200);
    EXPECT_EQ(scriptAttr(reset(), "ActorEvents_66", "_t").text(), "Reset");
    EXPECT_FALSE(scriptAttr(reset(), "ActorEvents_66", "_ok").boolean());
    until(200);
    EXPECT_EQ(languageButton()->animation(), "FR") << "200 ms: Reset shows it again";
    EXPECT_EQ(scriptAttr(reset(), "ActorEvents_66", "_t").text(), row("FRobjtollard.txt", 15));
    EXPECT_TRUE(scriptAttr(reset(), "ActorEvents_66", "_ok").boolean());
    EXPECT_EQ(reset()->opacity(), 1);

    // The language has been FR since the load, yet Play keeps the text it read at 0 ms.
    advanceMs(500);
    EXPECT_EQ(scriptAttr(play(), "ActorEvents_966", "_t").text(), "Play")
        << "the label is not read again";
}

TEST_F(MenuStart, WithoutAStartedGameTheButtonKeepsThePreLoadLanguageAndResetStaysHidden) {
    // The language is saved but objMap lacks "load", so the load still switches to FR while the
    // steps that update the button and reveal Reset do not happen.
    writeSlot(R"({"LENGUAGE": "FR", "objMap": {}})");
    enterMenu("EN");
    // 400 ms lies beyond the last step at 200 ms, so what has not changed by now was skipped, not
    // merely late.
    advanceMs(400);
    EXPECT_EQ(attr("LENGUAGE").text(), "FR");
    EXPECT_EQ(languageButton()->animation(), "EN");
    EXPECT_EQ(reset()->opacity(), 0);
    EXPECT_FALSE(scriptAttr(reset(), "ActorEvents_66", "_ok").boolean());
    EXPECT_TRUE(texts(66).empty()) << "no Reset label while hidden";
    pressActor(66);
    advanceMs(100);
    EXPECT_TRUE(actors(509).empty()) << "a press where the hidden button stands does nothing";
}

TEST_F(MenuStart, TitleIsDrawnEveryFrameCentredOnX400) {
    enterMenu("EN");
    advanceFrames(1);
    auto before = texts(-1);
    ASSERT_EQ(before.size(), 1u);
    // An empty title between "- " and " -" leaves two spaces between the dashes.
    EXPECT_EQ(before[0].text, "-  -") << "only the dashes until the title task";
    advanceMs(100);
    const std::string title = "- " + row("ENobjtollard.txt", 0) + " -";
    // One text in each of several frames in a row shows that the title is redrawn per frame, and
    // drawn once in each.
    for (int i = 0; i < 3; ++i) {
        advanceFrames(1);
        auto now = texts(-1);
        ASSERT_EQ(now.size(), 1u);
        EXPECT_EQ(now[0].text, title);
        EXPECT_EQ(now[0].font, 629);
        EXPECT_EQ(now[0].y, 120);
        // Measuring needs a Graphics object, which needs a display list; a scratch one keeps the
        // measurement out of the frame under test. The font is set first because the width depends
        // on it.
        plat::DisplayList scratch;
        eng::Graphics g(engine(), scratch);
        g.setFont(629);
        // Dividing by 2.0 keeps half pixels: a width of 101 gives x = 349.5.
        EXPECT_EQ(now[0].x, 400 - g.textWidth(title) / 2.0);
    }
}

// The title lies over the title picture and under the front layer, so the Reset panel covers it.
TEST_F(MenuStart, TitleIsDrawnOverTheTitlePictureAndUnderTheResetPanel) {
    writeSlot(R"({"objMap": {"load": 1}, "LOCtollard": "corridoio2"})");
    enterMenu("EN");
    // Reset can be pressed from 200 ms on; an earlier press would open no panel.
    advanceMs(300);
    ASSERT_TRUE(pressActor(66));
    ASSERT_EQ(actors(509).size(), 1u);
    advanceFrames(1);
    // Where in the frame's drawing order the first item of a drawer comes; -1 when none.
    auto firstBy = [this](int actorType, const std::string& script) {
        // Items are listed in drawing order, so a higher index lies on top. An empty script name
        // matches any script of that actor type.
        const auto& items = displayList().items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].drawer.actorType == actorType &&
                (script.empty() || items[i].drawer.script == script))
                return long(i);
        return -1L;
    };
    const long picture = firstBy(440, ""), title = firstBy(-1, "SceneEvents_10"),
               panel = firstBy(509, "");
    // A drawer that is absent gives -1, which would satisfy the "less than" checks below, so
    // presence is established first.
    ASSERT_GE(picture, 0);
    ASSERT_GE(title, 0);
    ASSERT_GE(panel, 0);
    EXPECT_LT(picture, title);
    EXPECT_LT(title, panel);
}

struct TitleFont {
    const char* lenguage;
    int font;
};
// Joins the menu's time helpers with a parameter, so the test body runs once per language and font
// pair.
class MenuTitleFont : public MenuStart, public ::testing::WithParamInterface<TitleFont> {};

TEST_P(MenuTitleFont, FollowsTheLanguage) {
    enterMenu(GetParam().lenguage);
    // Past the title step at 100 ms, so the font is checked with the title's text already read.
    advanceMs(120);
    auto drawn = texts(-1);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].font, GetParam().font);
}

// DE has no text files, but its dashes are still drawn, so its font can be checked too.
INSTANTIATE_TEST_SUITE_P(Languages, MenuTitleFont,
                         ::testing::Values(TitleFont{"EN", 629}, TitleFont{"IT", 629},
                                           TitleFont{"DE", 629}, TitleFont{"RU", 632},
                                           TitleFont{"KO", 628}));

TEST_F(MenuStart, LanguageWithoutTextFilesDrawsOnlyDashesAndNoLabels) {
    enterMenu("DE");
    advanceMs(300);
    auto title = texts(-1);
    ASSERT_EQ(title.size(), 1u);
    // After 300 ms the title step has run and found no text, so the dashes stand as they did
    // before it.
    EXPECT_EQ(title[0].text, "-  -");
    EXPECT_TRUE(texts(966).empty());
}

TEST_F(MenuStart, StopsEverySoundAndLoopsTheMenuMusic) {
    // A sound is left looping so there is something to stop; the record is then cleared, so the
    // two events counted are the menu's own. Their order matters: a stop after the loop would
    // silence the new music.
    engine().loopSound(1020);
    platform().sounds.clear();
    enterMenu();
    ASSERT_EQ(platform().sounds.size(), 2u);
    EXPECT_EQ(platform().sounds[0].kind, plat::SoundEvent::StopAll);
    EXPECT_EQ(platform().sounds[1].kind, plat::SoundEvent::Loop);
    EXPECT_NE(platform().sounds[1].path.find("sound-1021"), std::string::npos);
    EXPECT_FALSE(attr("MMusic").boolean());
}

TEST_F(MenuStart, WithMMusicTrueWhatPlaysGoesOn) {
    // The flag spares the playing music for one entry: no sound event is recorded, neither stop
    // nor loop, and the menu sets the flag back to false.
    goTo(10, {{"LENGUAGE", "EN"}, {"quenmar", "tollard"}, {"MMusic", true}});
    advanceMs(300);
    EXPECT_TRUE(platform().sounds.empty());
    EXPECT_TRUE(attr("MMusic").isBool());
    EXPECT_FALSE(attr("MMusic").boolean());
}

TEST_F(MenuStart, PlayAndResetLabelsAreCentredInTheLabelFont) {
    writeSlot(R"({"objMap": {"load": 1}, "LOCtollard": "corridoio2"})");
    enterMenu("EN");
    // 220 ms is past the step that reveals Reset, so both labels are drawn.
    advanceMs(220);
    for (int type : {966, 66}) {
        auto drawn = texts(type);
        ASSERT_EQ(drawn.size(), 1u) << type;
        eng::Actor* a = actors(type).at(0);
        EXPECT_EQ(drawn[0].font, 632);
        EXPECT_EQ(drawn[0].spacing, engine().fonts().letterSpacing(632));
        EXPECT_EQ(drawn[0].y, a->y() + 32);
        plat::DisplayList scratch;
        eng::Graphics g(engine(), scratch);
        g.setFont(632);
        // The label is centred on the actor: its left edge plus half its width, less half the
        // text's width.
        EXPECT_EQ(drawn[0].x, a->x() + a->width() / 2 - g.textWidth(drawn[0].text) / 2.0);
    }
    EXPECT_EQ(texts(966)[0].text, "Play");
    EXPECT_EQ(texts(66)[0].text, "Reset");
}

// Every actor the menu's data place, where and how large.
struct Placement {
    int type;
    double x, y, scaleX, scaleY;
};

TEST_F(MenuStart, DataPlaceEveryActorAtItsPositionAndScale) {
    // Both large buttons, 966 and 66, are squeezed to half height, and 941 is reduced evenly to
    // 0.66.
    const std::vector<Placement> want{
        {966, 273, 269, 1, 0.5}, {66, 272, 327, 1, 0.5},      {437, 71, -5, 1, 1},
        {435, 5, 103, 1, 1},     {450, 5, 5, 1, 1},           {448, 5, 54, 1, 1},
        {431, 658, 406, 1, 1},   {425, 691, 10, 1, 1},        {454, 691, 79, 1, 1},
        {642, 691, 148, 1, 1},   {429, 15, 402, 1, 1},        {433, 15, 438, 1, 1},
        {440, 193, 7, 1, 1},     {941, 414, 220, 0.66, 0.66}, {185, 657, 16, 1, 1},
    };
    enterMenu();
    for (const Placement& p : want) {
        SCOPED_TRACE("type " + std::to_string(p.type));
        auto found = actors(p.type);
        // Exactly one actor per type: this catches a missing or doubled entry and guards the reads
        // of found[0] below.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->x(), p.x);
        EXPECT_EQ(found[0]->y(), p.y);
        EXPECT_EQ(found[0]->scaleX(), p.scaleX);
        EXPECT_EQ(found[0]->scaleY(), p.scaleY);
    }
    EXPECT_EQ(actors(66).at(0)->group(), 8);
}

// Types 440 and 450 also appear in the menu, at other positions (193, 7 and 5, 5), so the splash
// needs its own check.
TEST_F(MenuStart, SplashDataPlaceItsPictures) {
    goTo(48);
    ASSERT_EQ(actors(440).size(), 1u);
    EXPECT_EQ(actors(440)[0]->x(), 181);
    EXPECT_EQ(actors(440)[0]->y(), 32);
    ASSERT_EQ(actors(450).size(), 1u);
    EXPECT_EQ(actors(450)[0]->x(), 4);
    EXPECT_EQ(actors(450)[0]->y(), 4);
    EXPECT_EQ(actors(478).size(), 1u);
}

}  // namespace
