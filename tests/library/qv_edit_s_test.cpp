// The sibling episodes' text box on fixture scenes: its start values with the label font, the
// box with margins of one font height, its literal first-word rule, and the open points kept
// as the scene text box settles them (lines past the twentieth, a `vai` soon after a `stop`).
#include "library/qv_edit_s.h"

#include <gtest/gtest.h>

#include <optional>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;
using interaction_kit::kBlank;
using interaction_kit::kLetter;
using interaction_kit::kLineHeight;

// The unit for the geometry below: lines are kH + 5 apart, and the box reaches one kH above and
// below its text.
constexpr double kH = kLineHeight;

// The box is a scene script, so the tests drive it through attributes and the events "vai" and
// "stop". They run at least one frame before looking at what it laid out or drew.
class QVeditSBox : public MachinesFixture {
  protected:
    void enterBox(const Json& values = Json::object()) {
        enter(Json::array(), Json::array({Json{{"name", "QVeditS"}, {"values", values}}}));
    }
    void set(const std::string& name, eng::Value v) {
        scene()->setAttribute("QVeditS", name, std::move(v));
    }
    eng::Value get(const std::string& name) const { return scene()->getAttribute("QVeditS", name); }
    void send(const std::string& e) { scene()->sendEvent("QVeditS", e); }
    // The text, position and width are set before "vai", so the layout finds the new values.
    // Without a text, "TEXT" keeps its start value, the placeholder.
    void show(const std::optional<std::string>& text, double width, double x = 400,
              double y = 100) {
        if (text) set("TEXT", *text);
        set("startX", x);
        set("startY", y);
        set("spazioDISP", width);
        send("vai");
        set("op", 0);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        eng::ListPtr l = get("frasiSPEZZATE").list();
        // "linee" is the index of the last line in use and not a count: eight lines give 7. Hence
        // the <= in the loop, while the size test guards against a shorter list.
        const long last = long(get("linee").number());
        for (long k = 0; l && k <= last && size_t(k) < l->size(); ++k)
            out.push_back((*l)[size_t(k)].text());
        return out;
    }
    std::vector<plat::TextItem> texts() const { return drawn<plat::TextItem>("QVeditS"); }
    std::vector<plat::ShapeItem> shapes() const { return drawn<plat::ShapeItem>("QVeditS"); }
    // Works with the fixture font's fixed widths: " aaa bbbbb" is two blanks and eight letters,
    // which the box test below takes as 90.
    static double widthOf(const std::string& s) {
        double w = 0;
        for (char c : s) w += c == ' ' ? kBlank : kLetter;
        return w;
    }
};

TEST_F(QVeditSBox, StartValuesReplaceTheScenesAndTheFontIsTheLabelFont) {
    enterBox({{"TEXT", "from data"},
              {"startX", 1},
              {"startY", 2},
              {"spazioDISP", 3},
              {"picX", 4},
              {"picY", 5},
              {"FONT", 457},
              {"BGD", false},
              {"bordo", true},
              {"op", 50}});
    // Text, position, width, font and picture place fall back to fixed start values whatever the
    // scene data says. "BGD", "bordo" and "op" further down keep what the scene gave them.
    EXPECT_EQ(get("TEXT").text(), core::QVedit::kPlaceholder);
    EXPECT_EQ(get("startX").number(), 200);
    EXPECT_EQ(get("startY").number(), 45);
    EXPECT_EQ(get("spazioDISP").number(), 900);
    EXPECT_EQ(get("FONT").number(), 632);
    EXPECT_EQ(get("picX").number(), 100);
    EXPECT_EQ(get("picY").number(), 55);
    EXPECT_FALSE(get("BGD").boolean());
    EXPECT_TRUE(get("bordo").boolean());
    EXPECT_EQ(get("op").number(), 50);
    EXPECT_FALSE(get("pic").actor().live());

    send("vai");
    advanceFrames(1);
    ASSERT_FALSE(texts().empty());
    // Checks the font actually used for drawing, so the scene's 457 has no effect there either.
    EXPECT_EQ(texts()[0].font, 632);
}

TEST_F(QVeditSBox, TheWordBeforeTheFirstBlankIsNeverShown) {
    struct Case {
        const char* what;
        std::optional<std::string> text;
        double width;
        std::vector<std::string> lines;
    };
    // The placeholder without its first word. The blank that followed that word stays, because
    // each word is added with a blank in front.
    const std::string placeholderTail =
        " bbb ccc ddd eee fff ggg hhh iii lll mmm nnn ooo ppp qqq rrr sss ttt uuu vvv zzz kkk jjj "
        "yyy";
    const std::vector<Case> cases = {
        {"a story row", " Hello world", 900, {" Hello world"}},
        {"no leading blank", "Hello world", 900, {" world"}},
        {"a single word", "Word", 900, {""}},
        {"the placeholder starts with bbb", std::nullopt, 900, {placeholderTail}},
        {"wrap width 0: every word on its own line", " a bb", 0, {"", " ", " a", " bb"}},
        {"wrap width below 0, no leading blank", "a bb", -5, {"", " a", " bb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves "TEXT" selected, since its box was not stopped. Starting from
        // "z" shows that this box takes the selection itself.
        select("z");
        enterBox();
        show(c.text, c.width);
        advanceFrames(1);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(selez(), "TEXT");
    }
}

TEST_F(QVeditSBox, ThirtyShortWordsWrapAtTheWidthAndEveryLineIsCentred) {
    enterBox();
    std::string text;
    for (int i = 0; i < 30; ++i) text += " ab";
    show(text, 100, 300, 60);
    advanceFrames(1);
    const auto ls = lines();
    ASSERT_EQ(ls.size(), 8u);
    // The last line is left out because it may be shorter. For the others, the word that reaches
    // the width stays on the line: full they measure at least 100, without their last word less.
    for (size_t k = 0; k + 1 < ls.size(); ++k) {
        EXPECT_GE(widthOf(ls[k]), 100) << k;
        EXPECT_LT(widthOf(ls[k].substr(0, ls[k].rfind(' '))), 100) << k;
    }
    // Seven lines of four words use 28 of the 30, so two are left for the eighth.
    EXPECT_EQ(ls.back(), " ab ab");
    const auto t = texts();
    ASSERT_EQ(t.size(), 8u);
    for (size_t k = 0; k < t.size(); ++k) {
        // startX is the middle of the text and not its left edge, so each line starts half its own
        // width to the left.
        EXPECT_EQ(t[k].x, 300 - widthOf(ls[k]) / 2) << k;
        EXPECT_EQ(t[k].y, 60 + double(k) * (kH + 5)) << k;
    }
}

TEST_F(QVeditSBox, TheBoxHasMarginsOfOneFontHeightAndTheBorderCoincides) {
    enterBox({{"bordo", true}});
    show(" aaa bbbbb", 900, 400, 100);  // one line, 90 wide
    // Seventeen passes bring the fade to its end, so the opacities can be compared with their
    // final values.
    advanceFrames(17);
    const auto s = shapes();
    ASSERT_EQ(s.size(), 2u);
    for (const auto& b : s) {
        EXPECT_EQ(b.shape, plat::Shape::RoundRect);
        // Half the text width and then 10 more to the left: 345. With the width of 110 the right
        // edge is 455, again 10 beyond the text. These side margins do not depend on the font
        // height.
        EXPECT_EQ(b.x, 400 - 45 - 10);
        EXPECT_EQ(b.y, 100 - kH);
        EXPECT_EQ(b.w, 90 + 20);
        EXPECT_EQ(b.h, 1 * (kH + 5) + 2 * kH);
        EXPECT_EQ(b.cornerW, 25);
        EXPECT_NEAR(b.opacity, 0.92, 1e-9);
    }
    // The filled black box comes first and the white outline second, with the same rectangle,
    // corners and opacity.
    EXPECT_TRUE(s[0].filled);
    EXPECT_EQ(s[0].color, (plat::Color{0, 0, 0, 255}));
    EXPECT_FALSE(s[1].filled);
    EXPECT_EQ(s[1].color, (plat::Color{255, 255, 255, 255}));
    EXPECT_EQ(s[1].strokeWidth, 2);
    // The text becomes fully opaque while the box behind it stops at 0.92.
    EXPECT_EQ(texts()[0].opacity, 1);

    // An empty text: the box alone, 20 wide and one line high with its margins.
    show("", 900, 400, 100);
    advanceFrames(1);
    EXPECT_TRUE(texts().empty());
    ASSERT_FALSE(shapes().empty());
    EXPECT_EQ(shapes()[0].w, 20);
    EXPECT_EQ(shapes()[0].h, (kH + 5) + 2 * kH);
}

TEST_F(QVeditSBox, FadesInOverSeventeenPasses) {
    enterBox();
    show(" fade", 900);
    advanceFrames(1);
    // "op" grows by 6 a pass. The text uses op / 100 and the box (op - 10) / 100, so after one
    // pass they stand at 0.06 and -0.04, after two the box is at 0.02.
    EXPECT_NEAR(texts()[0].opacity, 0.06, 1e-9);  // the text shows on the first pass
    EXPECT_LE(shapes()[0].opacity, 0);            // the box not yet
    advanceFrames(1);
    EXPECT_NEAR(shapes()[0].opacity, 0.02, 1e-9);
    advanceFrames(14);
    EXPECT_NEAR(texts()[0].opacity, 0.96, 1e-9);
    advanceFrames(1);
    EXPECT_EQ(texts()[0].opacity, 1);
    EXPECT_NEAR(shapes()[0].opacity, 0.92, 1e-9);
    // Pass 17 takes "op" from 96 to 102. The text opacity is held at 1, while the box gets (102 -
    // 10) / 100 = 0.92.
    EXPECT_EQ(get("op").number(), 102);
    // A second `vai` restarts the fade and keeps "TEXT".
    send("vai");
    advanceFrames(1);
    EXPECT_NEAR(texts()[0].opacity, 0.06, 1e-9);
    EXPECT_EQ(selez(), "TEXT");
}

TEST_F(QVeditSBox, StopHidesAtOnceAndReleasesOnlyItsOwnSelection) {
    struct Case {
        const char* before;
        // Null means the selection is left alone while the box is up.
        const char* whileShown;  // set after the layout
        const char* after;
    };
    // The box takes the selection only from "z" and gives it back only if it is still "TEXT". An
    // item or popup selected before, or chosen while the text shows, survives the stop.
    const std::vector<Case> cases = {
        {"z", nullptr, "z"},
        {"b2SEL", nullptr, "b2SEL"},
        {"POPUP", nullptr, "POPUP"},
        {"z", "disco1SEL", "disco1SEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) +
                     (c.whileShown ? std::string(" then ") + c.whileShown : ""));
        enterBox();
        select(c.before);
        show(" line", 900);
        advanceFrames(1);
        EXPECT_EQ(selez(), std::string(c.before) == "z" ? "TEXT" : c.before);
        if (c.whileShown) select(c.whileShown);
        send("stop");
        advanceFrames(1);
        EXPECT_TRUE(texts().empty());
        EXPECT_TRUE(shapes().empty());
        // The drawing is gone on the next frame, but releasing the selection and emptying the word
        // and line lists happens after a delay, which has passed by now.
        advanceMs(110);
        EXPECT_EQ(selez(), c.after);
        EXPECT_TRUE(get("frasiSPEZZATE").list()->empty());
        EXPECT_TRUE(get("parole").list()->empty());
    }
}

TEST_F(QVeditSBox, AVaiSoonAfterAStopKeepsItsLinesButTheSelectionIsReleased) {
    enterBox();
    show(" first", 900);
    advanceFrames(2);
    send("stop");
    // Less than the delay of the stop, so its release is still pending when the second text is
    // shown.
    advanceMs(50);
    show(" second text", 900);
    advanceFrames(1);
    advanceMs(100);
    EXPECT_EQ(lines(), std::vector<std::string>{" second text"});
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, " second text");
    // The release pending from the stop still ran and set the selection to "z", although the
    // second text remains on screen with its lines intact.
    EXPECT_EQ(selez(), "z");
}

TEST_F(QVeditSBox, LinesPastTheTwentiethAreAddedAsNeeded) {
    enterBox();
    std::string text;
    for (int i = 0; i < 25; ++i) text += " w" + std::to_string(i % 10);
    // Width 0 puts each word on its own line, the quickest way past twenty lines.
    show(text, 0);
    advanceFrames(1);
    const auto ls = lines();
    ASSERT_EQ(ls.size(), 27u);  // the empty line 0, the empty word, 25 words
    EXPECT_EQ(ls[26], " w4");
    EXPECT_EQ(texts().size(), 26u);  // line 0 is empty and draws nothing
}

}  // namespace
