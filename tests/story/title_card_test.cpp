// The title card of scene 63: both texts hidden for 800 ms, then faded in by one percent per
// drawn frame; only a tap once they are fully shown leads to the first intro scene, with fixed
// 0.4 s fades. Its closing-frame branch and the sibling rows run on a fixture scene.
#include "story/title_card.h"

#include <gtest/gtest.h>

#include "core/drawn_in_code.h"
#include "engine/bitmap_font.h"
#include "plot_kit.h"

namespace {

class TitleCard : public plot_kit::PlotFixture {
  protected:
    eng::Actor* card() const { return actor("goINtroCornice"); }
    double op() const { return card()->getAttribute("ActorEvents_610", "op").number(); }
    std::vector<plat::TextItem> texts() const { return textsBy("ActorEvents_610"); }
};

TEST_F(TitleCard, HiddenFor800MsThenFadesInOverHundredDrawnFrames) {
    enter("introCornice");
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->opacity(), 0) << "only what the card draws is seen";
    advanceFrames(52);  // frames 0 to 51, up to 785 ms
    EXPECT_EQ(op(), 0);
    for (const auto& t : texts()) EXPECT_EQ(t.opacity, 0) << t.text;
    // The task of 800 ms runs in frame 52; that frame's drawing already counts.
    advanceFrames(1);
    EXPECT_EQ(op(), 1);
    advanceFrames(49);
    EXPECT_EQ(op(), 50);
    for (const auto& t : texts()) EXPECT_DOUBLE_EQ(t.opacity, 0.5) << t.text;
    advanceFrames(50);
    EXPECT_EQ(op(), 100);
    advanceFrames(10);
    EXPECT_EQ(op(), 100) << "it stops at full opacity";
    for (const auto& t : texts()) EXPECT_DOUBLE_EQ(t.opacity, 1) << t.text;
}

TEST_F(TitleCard, OnlyATapAtFullOpacityLeadsOnWithFixedFades) {
    // `transiction` is not what the card's fades use.
    enter("introCornice", {}, {}, {{"transiction", eng::Value(1.5)}});
    advanceMs(300);
    tapStage();
    EXPECT_FALSE(engine().switcher().switching()) << "a tap while hidden";
    advanceMs(800);
    ASSERT_GT(op(), 0);
    ASSERT_LT(op(), 100);
    tapStage();
    EXPECT_FALSE(engine().switcher().switching()) << "a tap during the fade";
    while (op() < 100) advanceFrames(1);
    EXPECT_FALSE(engine().switcher().switching()) << "a tap is not remembered";
    press(10, 470);
    ASSERT_TRUE(engine().switcher().switching());
    const eng::SwitchUnderWay& sw = engine().switcher().state();
    EXPECT_EQ(sw.targetId, 105);
    EXPECT_DOUBLE_EQ(sw.outSec, 0.4);
    EXPECT_DOUBLE_EQ(sw.inSec, 0.4);
    EXPECT_EQ(sw.outColor, (plat::Color{0, 0, 0, 255}));
    EXPECT_EQ(sw.inColor, (plat::Color{0, 0, 0, 255}));
    EXPECT_TRUE(runUntilScene(105, 1000));
    EXPECT_EQ(attr("SELEZ").text(), "z") << "the card writes nothing";
}

TEST_F(TitleCard, SeriesNameAndDateLineByLanguage) {
    struct Case {
        const char* lang;
        int font;
        std::string name;
        bool leadingBlank;
    };
    const std::vector<Case> cases = {
        {"EN", 612, "Grauvale", true},  {"IT", 612, "Grauvale", true},
        {"ES", 612, "Grauvale", true},  {"RU", 613, std::string(core::kCyrillicSeriesName), false},
        {"KO", 615, "Grauvale", false},  // no story file: no date line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        useLanguage(c.lang);
        enter("introCornice");
        advanceMs(2400);
        const std::vector<plat::TextItem> t = texts();
        const std::string date = storyRow(1, c.lang);
        ASSERT_EQ(t.size(), date.empty() ? 1u : 2u);
        EXPECT_EQ(t[0].text, c.name);
        EXPECT_EQ(t[0].font, c.font);
        EXPECT_EQ(t[0].y, 130);
        EXPECT_EQ(t[0].x, 400 - widthIn(c.font, c.name) / 2.0);
        EXPECT_EQ(t[0].glyphs.size(), eng::glyphCodePoints(c.name).size()) << "every letter drawn";
        if (date.empty()) {
            EXPECT_STREQ(c.lang, "KO");
            continue;
        }
        EXPECT_EQ(t[1].text, date);
        EXPECT_EQ(t[1].text.front() == ' ', c.leadingBlank) << "drawn as read, blank and all";
        EXPECT_EQ(t[1].font, c.font);
        EXPECT_EQ(t[1].y, 210);
        EXPECT_EQ(t[1].x, 400 - widthIn(c.font, date) / 2.0) << "centred by its own width";
    }
}

TEST_F(TitleCard, KoreanStillFadesAndLeads) {
    useLanguage("KO");
    enter("introCornice");
    advanceMs(800);
    advanceFrames(99);
    ASSERT_EQ(op(), 100);
    tapStage();
    EXPECT_EQ(engine().switcher().state().targetId, 105);
}

// The card placed in the closing frame, and the sibling episodes' rows, on fixture scenes.
class TitleCardBranches : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        loadResources();
        engine().scripts().actorSheet<story::ActorEvents_610>(610);
        const std::string card = R"({"actors": [{"type": 610, "x": 374, "y": 245}]})";
        addScene(63, "introCornice", card);
        addScene(66, "fineCornice", card);
        addScene(10, "menu");
        addScene(105, "introcasa");
        engine().attributes().set("LENGUAGE", "EN");
    }
    // Runs the card in a scene until it is fully shown; returns its date line and where a tap
    // then asks to go (0 for nowhere).
    std::pair<std::string, int> run(int sceneId, const std::string& episode) {
        engine().attributes().set("quenmar", episode);
        goTo(sceneId);
        advanceMs(800);
        advanceFrames(99);
        eng::Actor* a = actor("goINtroCornice");
        EXPECT_EQ(a->getAttribute("ActorEvents_610", "op").number(), 100);
        const std::string shown = a->getAttribute("ActorEvents_610", "testo").text();
        press(5, 5);
        const int target =
            engine().switcher().switching() ? engine().switcher().state().targetId : 0;
        advanceMs(1000);
        return {shown, target};
    }
};

TEST_F(TitleCardBranches, RowsAndNextScenesByEpisode) {
    for (const char* ep : {"pellovin", "retornel", "amorquel"}) {
        std::string text;
        for (int r = 0; r < 25; ++r) text += ep + std::string(" row ") + std::to_string(r) + "\n";
        setAssetText(std::string("assets/data/ENtesti") + ep + ".txt", text);
    }
    setAssetText("assets/data/ENtestitollard.txt", "\xEF\xBB\xBF\n first\n");
    struct Case {
        int scene;
        const char* episode;
        std::string row;
        int next;
    };
    const std::vector<Case> cases = {
        {63, "tollard", " first", 105},
        {66, "tollard", "", 10},  // row 0 holds only the byte-order mark
        {63, "retornel", "retornel row 14", 0},
        {66, "retornel", "retornel row 0", 10},
        {63, "pellovin", "pellovin row 23", 0},
        {66, "pellovin", "pellovin row 19", 10},
        {63, "amorquel", "amorquel row 1", 0},
        {66, "amorquel", "amorquel row 13", 10},
        {63, "nobody", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.episode) + " in " + std::to_string(c.scene));
        auto [row, next] = run(c.scene, c.episode);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(next, c.next);
    }
    // The sibling scenes are not in the table: each request is logged and ignored.
    EXPECT_TRUE(traced("scene 81 is not in the scene table"));
    EXPECT_TRUE(traced("scene 67 is not in the scene table"));
    EXPECT_TRUE(traced("scene 61 is not in the scene table"));
}

}  // namespace
