// The closing frame, scene 66: the sting at the start, the moral read 100 ms in and drawn in
// centred lines at full opacity from the first frame, the layouts of the sibling episodes, and
// a tap that returns to the menu at any time.
#include <gtest/gtest.h>

#include "plot_kit.h"

namespace {

// One name serves both lookups: the text drawn by this sheet, and the scene attributes kept under
// it.
constexpr const char* kSheet = "SceneEvents_66";

// The tests read the frame twice over, as drawn text through lines() and as attribute values
// through sheet(). That lets them tell a row that was read but not drawn from one that was never
// read.
class ClosingFrame : public plot_kit::PlotFixture {
  protected:
    std::vector<plat::TextItem> lines() const { return textsBy(kSheet); }
    eng::Value sheet(const std::string& name) const { return scene()->getAttribute(kSheet, name); }
};

TEST_F(ClosingFrame, TheMoralInThreeCentredLines) {
    enter("fineCornice");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{639});
    EXPECT_EQ(sheet("op").number(), 100);
    // Stops one frame short of 100 ms, so the single frame that follows is the one that reads the
    // rows. A longer step would let a late read pass.
    runJustBeforeSceneMs(100);
    EXPECT_TRUE(lines().empty()) << "nothing but the frame before the rows are read";
    advanceFrames(1);
    const std::vector<plat::TextItem> t = lines();
    // Fatal on a wrong count, because the loop indexes t up to 2.
    ASSERT_EQ(t.size(), 3u);
    const double tops[] = {100, 180, 260};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Rows 18, 19 and 20 of the story, drawn 80 px apart.
        const std::string row = storyRow(18 + long(i));
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(t[i].text, row);
        EXPECT_EQ(t[i].font, 612);
        EXPECT_EQ(t[i].y, tops[i]);
        // Centred on x 400: a row 300 wide starts at 400 - 150 = 250. Dividing by 2.0 keeps the
        // half pixel of an odd width.
        EXPECT_EQ(t[i].x, 400 - widthIn(612, row) / 2.0);
        EXPECT_EQ(t[i].opacity, 1);
    }
    EXPECT_EQ(sheet("op").number(), 100) << "it never fades";
}

TEST_F(ClosingFrame, OnlyTheFontChangesWithTheLanguage) {
    struct Case {
        const char* lang;
        int font;
    };
    for (const Case& c : {Case{"IT", 612}, Case{"RU", 613}, Case{"KO", 615}}) {
        SCOPED_TRACE(c.lang);
        useLanguage(c.lang);
        enter("fineCornice");
        // Past the 100 ms at which the rows are read, so an empty result means nothing is drawn,
        // not that it is too early.
        advanceMs(150);
        // Korean has no story file: empty lines, drawn as nothing.
        const std::vector<plat::TextItem> t = lines();
        // k walks the drawn lines while i walks the rows. A blank row then uses up its place on
        // the screen but no drawn item: with row 19 blank, rows 18 and 20 would be expected as
        // t[0] at 100 and t[1] at 260.
        size_t k = 0;
        const double tops[] = {100, 180, 260};
        for (long i = 0; i < 3; ++i) {
            const std::string row = storyRow(18 + i, c.lang);
            if (row.empty()) continue;
            ASSERT_LT(k, t.size());
            EXPECT_EQ(t[k].text, row);
            EXPECT_EQ(t[k].font, c.font);
            EXPECT_EQ(t[k].y, tops[i]);
            ++k;
        }
        // Catches drawn lines beyond the rows that have text.
        EXPECT_EQ(k, t.size());
        // Keeps IT and RU from passing with nothing drawn at all.
        EXPECT_EQ(std::string(c.lang) == "KO", t.empty());
    }
}

TEST_F(ClosingFrame, ATapReturnsToTheMenuAtOnceAlsoBeforeTheRowsAreRead) {
    // The value 1 differs from the 0.2 s fades expected below, so those cannot have come from
    // transiction.
    enter("fineCornice", {}, {}, {{"transiction", eng::Value(1)}});
    advanceFrames(2);
    pressStage();
    ASSERT_EQ(switchTarget(), 10);
    EXPECT_DOUBLE_EQ(engine().switcher().state().outSec, 0.2);
    EXPECT_DOUBLE_EQ(engine().switcher().state().inSec, 0.2);
    EXPECT_EQ(engine().switcher().state().outColor, (plat::Color{0, 0, 0, 255}));
    EXPECT_TRUE(runUntilScene(10, 500));
}

TEST_F(ClosingFrame, TheSiblingEpisodesLayouts) {
    for (const char* ep : {"retornel", "pellovin", "amorquel"})
        for (const char* lang : {"EN", "ES", "IT"}) {
            // The file starts with a UTF-8 byte order mark, which fills row 0. A line break comes
            // before each further row, so row r reads as the episode's name and r.
            std::string text = "\xEF\xBB\xBF";
            for (int r = 1; r < 26; ++r) text += std::string("\n") + ep + " " + std::to_string(r);
            platform().overlay[std::string("assets/data/") + lang + "testi" + ep + ".txt"] = text;
        }
    struct Case {
        const char* episode;
        const char* lang;
        std::vector<std::pair<std::string, double>> lines;  // text and top
        std::string third;                                  // the third line as read
    };
    // "nobody" has no overlay file, and expects no lines and an empty third text.
    const std::vector<Case> cases = {
        {"retornel",
         "ES",
         {{"retornel 15", 100}, {"retornel 16", 180}, {"retornel 17", 260}},
         "retornel 17"},
        {"retornel",
         "IT",
         {{"retornel 15", 100}, {"retornel 16", 180}, {"retornel 17", 260}},
         "retornel 17"},
        // Read, but not drawn; the other two move down.
        {"retornel", "EN", {{"retornel 15", 140}, {"retornel 16", 220}}, "retornel 17"},
        {"pellovin", "EN", {{"pellovin 19", 140}, {"pellovin 24", 220}}, ""},
        {"amorquel", "IT", {{"amorquel 13", 140}, {"amorquel 14", 220}}, ""},
        {"nobody", "EN", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.episode) + " " + c.lang);
        useLanguage(c.lang);
        enter("fineCornice", {}, {}, {{"quenmar", eng::Value(c.episode)}});
        advanceMs(150);
        std::vector<std::pair<std::string, double>> drawn;
        // Pairs of text and top let one comparison check count, order and position together.
        for (const auto& t : lines()) drawn.emplace_back(t.text, t.y);
        EXPECT_EQ(drawn, c.lines);
        EXPECT_EQ(sheet("testo2").text(), c.third);
    }
}

}  // namespace
