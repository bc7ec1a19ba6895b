// Text in a small fixture bitmap font: widths are measured without letter spacing, glyphs are
// placed with it, "~xHHHH" and UTF-8 are one glyph each, and a glyph the font lacks draws
// nothing and takes no room.
#include "engine/bitmap_font.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

// A: advance 7, drawn 1 px right of the pen; B: advance 8; Ж (1046): advance 10; space:
// advance 4, no picture; '.': advance 3. Kerning A then '.' is -1.
const char* kFont = R"(info face="Fixture" size=10
common lineHeight=12 base=10 scaleW=32 scaleH=16
char id=65 x=0 y=0 width=6 height=9 xoffset=1 yoffset=2 xadvance=7
char id=66 x=8 y=0 width=7 height=9 xoffset=0 yoffset=2 xadvance=8
char id=1046 x=16 y=0 width=9 height=9 xoffset=0 yoffset=2 xadvance=10
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4
char id=46 x=26 y=0 width=2 height=2 xoffset=1 yoffset=8 xadvance=3
kerning first=65 second=46 amount=-1
)";

class BitmapFonts : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine().resourceMap().putText("457.fnt", std::string(kFont));
        engine().resourceMap().putImage("457.png", plat::Image::make(32, 16));
        behaviour("writer", [this](TestScript& s) {
            s.onDraw([this](eng::Graphics& g) {
                g.setFont(457);
                g.setOpacity(0.5);
                for (const auto& t : texts) g.drawString(t, 10, 20);
                width = g.textWidth(measured);
                height = g.fontHeight();
                g.setFont(999);  // no such font: keeps 457
                keptFont = g.font();
            });
        });
        addScene(1, "one", R"({"behaviours": [{"name": "writer"}]})");
        addScene(2, "two", R"({"behaviours": [{"name": "writer"}]})");
        goTo(1);
    }
    // The text items of the last frame.
    std::vector<plat::TextItem> drawn() const {
        std::vector<plat::TextItem> out;
        for (const auto& item : displayList().items)
            if (auto t = std::get_if<plat::TextItem>(&item.what)) out.push_back(*t);
        return out;
    }
    static std::vector<double> xs(const plat::TextItem& t) {
        std::vector<double> out;
        for (const auto& g : t.glyphs) out.push_back(g.x);
        return out;
    }
    std::vector<plat::TextItem> draw(std::vector<std::string> t, const std::string& measure = "") {
        texts = std::move(t);
        measured = measure;
        advanceFrames(1);
        return drawn();
    }

    std::vector<std::string> texts;
    std::string measured;
    int width = -1, height = -1, keptFont = 0;
};

struct WidthCase {
    const char* text;
    int width;
};

TEST_F(BitmapFonts, MeasureIsWithoutLetterSpacing) {
    engine().fonts().setLetterSpacing(457, -2);
    // clang-format off
    const WidthCase cases[] = {
        {"", 0}, {"A", 7}, {"AB", 15}, {"ABA", 22}, {"A B", 19},
        {"Ж", 10}, {"~x0416", 10}, {"A~x0416B", 25}, {"AZB", 15},
        {"A.", 9},  // kerning -1
    };
    // clang-format on
    for (const auto& c : cases) {
        draw({}, c.text);
        EXPECT_EQ(width, c.width) << '"' << c.text << '"';
    }
    EXPECT_EQ(height, 12);
    EXPECT_EQ(keptFont, 457);
}

struct LayoutCase {
    const char* text;
    std::vector<double> glyphX;  // stage x of each drawn glyph, pen from x = 10
};

TEST_F(BitmapFonts, GlyphsArePlacedWithLetterSpacing) {
    engine().fonts().setLetterSpacing(457, -2);
    // clang-format off
    const LayoutCase cases[] = {
        {"A", {11}},
        {"AB", {11, 15}},            // 10 + 7 - 2
        {"ABA", {11, 15, 22}},       // 15 + 8 - 2, then A's offset 1
        {"A B", {11, 17}},           // the space draws nothing and advances 4 - 2
        {"Ж", {10}},
        {"~x0416", {10}},
        {"A~x0416B", {11, 15, 23}},  // 15 + 10 - 2
        {"AZB", {11, 15}},           // Z is not in the font: nothing drawn, no room taken
        {"ZZZ", {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto items = draw({c.text});
        ASSERT_EQ(items.size(), 1u) << c.text;
        EXPECT_EQ(xs(items[0]), c.glyphX) << '"' << c.text << '"';
        EXPECT_EQ(items[0].spacing, -2);
        EXPECT_EQ(items[0].text, c.text);
        EXPECT_EQ(items[0].opacity, 0.5);
    }
}

TEST_F(BitmapFonts, CodePointFormAndUtf8DrawTheSameGlyph) {
    auto items = draw({"Ж", "~x0416"});
    ASSERT_EQ(items.size(), 2u);
    for (const auto& t : items) {
        ASSERT_EQ(t.glyphs.size(), 1u) << t.text;
        EXPECT_EQ(t.glyphs[0].srcX, 16);
        EXPECT_EQ(t.glyphs[0].srcW, 9);
        EXPECT_EQ(t.glyphs[0].y, 22);
    }
}

// Once per font and code point, named in hexadecimal as code points are written.
TEST_F(BitmapFonts, MissingGlyphIsLoggedOnce) {
    draw({"AZB"});
    draw({"ZZ~x0413"});
    draw({"\u0413\u00e9"});
    std::vector<std::string> lines;
    for (const auto& l : traces())
        if (l.find("glyph") != std::string::npos) lines.push_back(l);
    EXPECT_EQ(lines, (std::vector<std::string>{"font 457 has no glyph for U+005A",
                                               "font 457 has no glyph for U+0413",
                                               "font 457 has no glyph for U+00E9"}));
}

TEST_F(BitmapFonts, EmptyTextDrawsNothing) {
    EXPECT_TRUE(draw({""}).empty());
}

TEST_F(BitmapFonts, LetterSpacingHoldsForTheRestOfTheRun) {
    EXPECT_EQ(draw({"AB"})[0].spacing, 0);
    engine().fonts().setLetterSpacing(457, -2);
    engine().switcher().switchScene(2, 0, 0);
    auto items = draw({"AB"});
    EXPECT_EQ(sceneId(), 2);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(xs(items[0]), (std::vector<double>{11, 15}));
}

// A damaged descriptor: numbers past an int are held at its ends, and a width they add up to
// past an int is held at its end too, never wrapped.
TEST(BitmapFontDescriptor, NumbersPastAnIntAreHeldAtItsEnds) {
    eng::BitmapFont font;
    std::string error;
    ASSERT_TRUE(
        font.parse("common lineHeight=99999999999 base=-99999999999\n"
                   "char id=65 width=1 height=1 xadvance=2000000000\n",
                   error))
        << error;
    EXPECT_EQ(font.lineHeight(), INT_MAX);
    EXPECT_EQ(font.base(), INT_MIN);
    EXPECT_EQ(font.measure("AAAA"), INT_MAX);
}

}  // namespace
}  // namespace engine_tests
