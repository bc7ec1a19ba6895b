// The scene text box: the word-wrap layout made in the first drawing step after `vai`, the
// box geometry, the fade counted in drawn frames, and `stop` with its clean-up 100 ms later.
#include <gtest/gtest.h>

#include "core/qv_edit.h"
#include "engine/text_assets.h"
#include "interaction_kit.h"
#include "platform/utf8.h"

namespace {

using interaction_kit::InteractionFixture;
using interaction_kit::Json;
using interaction_kit::kLineHeight;

// Width in the test font, counted by hand.
double widthOf(const std::string& s) {
    double w = 0;
    // Counting decoded code points rather than bytes makes a two-byte Cyrillic letter count once.
    // Every code point from 0x400 up gets the Cyrillic width.
    for (char32_t cp : plat::decodeUtf8(s))
        w += cp == U' '   ? interaction_kit::kBlank
             : cp < 0x400 ? interaction_kit::kLetter
                          : interaction_kit::kCyrillic;
    return w;
}

// The fixture drives the box only through its named attributes and events, and judges it by those
// attributes and by the items it drew. Nothing here calls the layout directly, so a test must let
// at least one frame pass before it looks at lines.
class TextBox : public InteractionFixture {
  protected:
    // Both lists start empty and FONT starts null, so whatever a test later finds in them was put
    // there after the room was entered.
    void enterTextRoom(int id = 95) {
        enterRoom(id, Json::array(), true,
                  Json::array({Json{{"name", "QVedit"},
                                    {"values",
                                     {{"FONT", nullptr},
                                      {"frasiSPEZZATE", Json::array()},
                                      {"parole", Json::array()}}}}}));
    }
    void set(const std::string& name, eng::Value v) {
        scene()->setAttribute("QVedit", name, std::move(v));
    }
    eng::Value get(const std::string& name) const { return scene()->getAttribute("QVedit", name); }
    void send(const std::string& event) { scene()->sendEvent("QVedit", event); }
    // The caller protocol: text, place, width, box, font, `vai`, then opacity 0.
    void show(const std::string& text, double width, double startX = 256, double startY = 32) {
        set("TEXT", text);
        set("startX", startX);
        set("startY", startY);
        set("spazioDISP", width);
        set("BGD", true);
        set("FONT", 457);
        // Setting `op` after `vai` still works because the layout and the first fade step wait for
        // the next drawn frame. That frame therefore counts up from 0.
        send("vai");
        set("op", 0);
    }
    // Lines 0 to the last in use.
    std::vector<std::string> shownLines() const {
        std::vector<std::string> out;
        eng::ListPtr l = get("frasiSPEZZATE").list();
        // `linee` is the index of the last line, not a count, hence `<=` below. The list's own
        // size would not do, since it is padded with empty lines. The size check also yields an
        // empty result once `stop` has emptied the list.
        const long last = long(get("linee").number());
        for (long k = 0; l && k <= last && size_t(k) < l->size(); ++k)
            out.push_back((*l)[size_t(k)].text());
        return out;
    }
    std::vector<plat::TextItem> texts() const { return drawn<plat::TextItem>("QVedit"); }
    std::vector<plat::ShapeItem> boxes() const { return drawn<plat::ShapeItem>("QVedit"); }
};

// Each row gives a text, a wrap width and the exact lines expected. A line takes words, each with
// its blank, until its width reaches the limit, and the test comes after the word is added, so
// lines may overrun.
TEST_F(TextBox, LayoutTable) {
    struct Case {
        const char* what;
        std::optional<std::string> text;  // none: the placeholder that init leaves
        double width;
        std::vector<std::string> lines;
    };
    const std::string placeholderLine =
        " aaa bbb ccc ddd eee fff ggg hhh iii lll mmm nnn ooo ppp qqq rrr sss ttt uuu vvv zzz kkk "
        "jjj yyy";
    // With blanks 5 and letters 10 wide, at width 50 " aa" is 25, so the 105 wide word still joins
    // it, whereas " aaaaa" is 55 and closes first. At width 0 the empty starting line is already
    // full, which gives the leading "", and the empty word before a leading blank then takes the
    // line " ".
    const std::vector<Case> cases = {
        {"placeholder, from aaa on", std::nullopt, 900, {placeholderLine}},
        {"leading blank", " Hello world", 900, {" Hello world"}},
        {"no blank at all", "Word", 900, {" Word"}},
        {"no leading blank keeps the first word", "Hello world", 900, {" Hello world"}},
        {"double blank", " a  b", 900, {" a  b"}},
        {"trailing blank", " a b ", 900, {" a b "}},
        {"empty text", "", 900, {""}},
        // 35 + 35 + 35 reaches 100 only after the third word, which overruns it.
        {"closes a line once it reaches the width",
         " aaa bbb ccc ddd eee",
         100,
         {" aaa bbb ccc", " ddd eee"}},
        {"wide word joins a short line", " aa bbbbbbbbbb cc dd", 50, {" aa bbbbbbbbbb", " cc dd"}},
        {"wide word after a full line stands alone",
         " aaaaa bbbbbbbbbb cc",
         50,
         {" aaaaa", " bbbbbbbbbb", " cc"}},
        {"width 0", " ab cd", 0, {"", " ", " ab", " cd"}},
        {"width below 0", "ab cd", -3, {"", " ab", " cd"}},
        {"Russian row without a leading blank", "Привет мир", 900, {" Привет мир"}},
        {"Russian row wrapped", "Привет мир дом", 80, {" Привет мир", " дом"}},
    };
    int room = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Put back to "z" for each row, so that the "TEXT" expected below comes from this row's
        // layout and not from the one before.
        engine().attributes().set("SELEZ", "z");
        enterTextRoom(room++);
        // Without a text only the font is set, so text, place and width stay as the room's start
        // left them.
        if (c.text) {
            show(*c.text, c.width);
        } else {
            set("FONT", 457);
            send("vai");
        }
        advanceFrames(1);
        EXPECT_EQ(shownLines(), c.lines);
        EXPECT_EQ(selez(), "TEXT");
        // Every laid-out line is drawn centred on startX, one below the other.
        const double centre = get("startX").number(), top = get("startY").number();
        // `k` is the row on screen, not the number of the drawn item. An empty line yields no item
        // but keeps its row: for {"", " ab", " cd"} the first item is " ab" at row 1, one line
        // height plus 5 below the top.
        size_t k = 0;
        for (const auto& t : texts()) {
            while (k < c.lines.size() && c.lines[k].empty()) ++k;
            // Stops the test before `c.lines[k]` is read past its end if more items are drawn than
            // lines expected.
            ASSERT_LT(k, c.lines.size());
            EXPECT_EQ(t.text, c.lines[k]);
            EXPECT_EQ(t.y, top + double(k) * (kLineHeight + 5));
            EXPECT_EQ(t.x, centre - widthOf(c.lines[k]) / 2);
            ++k;
        }
    }
}

TEST_F(TextBox, TwentyLinesAreReadyAndMoreAreAddedAsNeeded) {
    enterTextRoom();
    show(" a", 900);
    advanceFrames(1);
    eng::ListPtr lines = get("frasiSPEZZATE").list();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 20u);
    // The spare lines are empty strings, so code that walks the whole list must stop at `linee`.
    for (size_t k = 1; k < lines->size(); ++k) EXPECT_EQ((*lines)[k].text(), "");

    std::string many;
    for (int i = 0; i < 25; ++i) many += " w" + std::to_string(i);
    // Width 0 forces a break after every word, which takes the list past its initial 20 entries.
    show(many, 0);
    advanceFrames(1);
    lines = get("frasiSPEZZATE").list();
    EXPECT_EQ(get("linee").number(), 26);  // the empty word 0, then one line per word
    // Lines are "", " " and then " w0" to " w24", 27 in all, so the last index is 26. The size
    // must hold before entry 26 is read.
    ASSERT_EQ(lines->size(), 27u);
    EXPECT_EQ((*lines)[26].text(), " w24");
    // One less than the lines: the empty word before the leading blank and the 25 others.
    EXPECT_EQ(get("parole").list()->size(), 26u);
}

TEST_F(TextBox, LinesAreCentredAndTheBoxFramesTheWidestLine) {
    enterTextRoom();
    // 5 + 140 + 5 + 150: one line 300 wide.
    show(std::string(" ").append(14, 'a').append(" ").append(15, 'b').append(" cc"), 300, 256, 32);
    // After 17 frames `op` is 102, so the fade is over.
    advanceFrames(17);
    ASSERT_EQ(shownLines().size(), 2u);
    // The first line is exactly as wide as the limit, which shows that reaching the width is
    // enough to close it. " cc" therefore starts line two.
    EXPECT_EQ(get("maxLenght").number(), 300);
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(std::make_pair(t[0].x, t[0].y), std::make_pair(256.0 - 150, 32.0));
    // " cc" is 5 + 20 = 25 wide, so it starts 12.5 left of the centre, independently of the wider
    // line above.
    EXPECT_EQ(std::make_pair(t[1].x, t[1].y), std::make_pair(256.0 - 12.5, 32.0 + kLineHeight + 5));
    auto b = boxes();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].shape, plat::Shape::RoundRect);
    EXPECT_TRUE(b[0].filled);
    EXPECT_EQ(b[0].color, (plat::Color{0, 0, 0, 255}));
    EXPECT_EQ(std::make_pair(b[0].cornerW, b[0].cornerH), std::make_pair(25.0, 25.0));
    // The box leaves 10 on either side of the widest line: 256 - 150 - 10 = 96 and 256 + 150 + 10
    // = 416.
    EXPECT_EQ(b[0].x, 96);
    EXPECT_EQ(b[0].x + b[0].w, 416);
    EXPECT_EQ(b[0].y, 32 - 5);
    // Each line takes its height plus 5, and 10 more is added once for the whole box.
    EXPECT_EQ(b[0].h, 2 * (kLineHeight + 5) + 10);

    // The place and the box are read at every frame.
    set("startX", 400);
    set("BGD", false);
    advanceFrames(1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(texts()[0].x, 400.0 - 150);
}

TEST_F(TextBox, EmptyTextShowsTheBoxAlone) {
    enterTextRoom();
    show("", 384);
    advanceFrames(1);
    EXPECT_TRUE(texts().empty());
    auto b = boxes();
    ASSERT_EQ(b.size(), 1u);
    // With a widest line of 0 only the two side margins of 10 remain. The height still counts one
    // line: kLineHeight + 5 + 10.
    EXPECT_EQ(b[0].w, 20);
    EXPECT_EQ(b[0].h, kLineHeight + 15);
    EXPECT_EQ(selez(), "TEXT");
}

TEST_F(TextBox, FadesInBySixPercentPerDrawnFrame) {
    struct Step {
        int frame;
        double op, box, text;
    };
    enterTextRoom();
    show(" Hello", 384);
    int frame = 0;
    // Text opacity is op / 100, capped at 1. The box lags by 10 points and is floored at 0, so 6
    // gives 0 and 12 gives 0.02. Counting stops once `op` has passed 100, at 102, which leaves the
    // box at 0.92 for good.
    for (const Step& s : {Step{1, 6, 0, 0.06}, Step{2, 12, 0.02, 0.12}, Step{16, 96, 0.86, 0.96},
                          Step{17, 102, 0.92, 1}, Step{18, 102, 0.92, 1}}) {
        SCOPED_TRACE(s.frame);
        // The table holds absolute frame numbers, so only the difference from the last step is
        // advanced.
        advanceFrames(s.frame - frame);
        frame = s.frame;
        EXPECT_DOUBLE_EQ(get("op").number(), s.op);
        // The box is drawn even at opacity 0, in the first frame.
        ASSERT_EQ(boxes().size(), 1u);
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_NEAR(boxes()[0].opacity, s.box, 1e-9);
        EXPECT_NEAR(texts()[0].opacity, s.text, 1e-9);
    }
}

TEST_F(TextBox, FurtherVaiReplacesTheTextAndFadesItInAgain) {
    enterTextRoom();
    show(" first", 384);
    show(" second", 384);  // two before one drawing step: one layout of the last
    advanceFrames(5);
    EXPECT_EQ(shownLines(), std::vector<std::string>{" second"});
    show(" third", 384);
    advanceFrames(1);
    EXPECT_EQ(shownLines(), std::vector<std::string>{" third"});
    // One step from 0: the fade restarts because `show` resets `op`, without any `stop` in
    // between.
    EXPECT_DOUBLE_EQ(get("op").number(), 6);
    EXPECT_EQ(selez(), "TEXT");
}

TEST_F(TextBox, StopHidesAtOnceAndCleansUpAHundredMillisecondsLater) {
    enterTextRoom();
    show(" Hello world", 384);
    advanceFrames(3);
    send("stop");
    advanceFrames(1);
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(selez(), "TEXT");
    // Drawing ends first, while the lists and the selection survive until the delayed clean-up.
    EXPECT_FALSE(get("frasiSPEZZATE").list()->empty());
    advanceMs(100);
    EXPECT_EQ(selez(), "z");
    EXPECT_TRUE(get("frasiSPEZZATE").list()->empty());
    EXPECT_TRUE(get("parole").list()->empty());
}

TEST_F(TextBox, StopCancelsAPendingLayout) {
    enterTextRoom();
    show(" Hello", 384);
    send("stop");
    // Long enough for both the clean-up and many drawing steps, so a layout merely postponed by
    // `stop` would show here.
    advanceMs(200);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(selez(), "z");  // never laid out, so never "TEXT"
}

TEST_F(TextBox, StopThenVaiInOneFrameKeepsTheNewTextButClearsTheSelection) {
    enterTextRoom();
    show(" old line", 384);
    advanceFrames(2);
    ASSERT_EQ(selez(), "TEXT");
    send("stop");
    show(" new line", 384);
    advanceFrames(1);
    EXPECT_EQ(texts().size(), 1u);
    // This passes the moment of the clean-up that the earlier `stop` left pending. It still turns
    // the selection back to "z" but must not empty the lists the new text now uses.
    advanceMs(150);
    EXPECT_EQ(shownLines(), std::vector<std::string>{" new line"});
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, " new line");
    EXPECT_EQ(selez(), "z");
}

TEST_F(TextBox, LeavesEveryOtherSelectionAlone) {
    for (const char* sel : {"chiaveSEL", "POPUP"}) {
        SCOPED_TRACE(sel);
        enterTextRoom();
        // Set after entering the room, so the entry itself cannot overwrite it. The box may still
        // draw its text, but neither the layout nor the clean-up may touch a selection of this
        // kind.
        engine().attributes().set("SELEZ", sel);
        show(" Hello", 384);
        advanceFrames(2);
        EXPECT_EQ(texts().size(), 1u);
        EXPECT_EQ(selez(), sel);
        send("stop");
        advanceMs(150);
        EXPECT_EQ(selez(), sel);
    }
}

TEST_F(TextBox, UsesTheCurrentFontWhenNoneIsSet) {
    enterTextRoom();
    show(" Hello", 384);
    set("FONT", eng::Value());
    // The font was nulled after `vai` and before this frame, so the value in force at the drawing
    // step is what counts.
    advanceFrames(1);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].font, -1);  // the engine default, in which the frame starts
}

TEST_F(TextBox, StopInASceneWithoutTheTextBoxDoesNothing) {
    enterRoom(85, Json::array());
    scene()->sendEvent("QVedit", "stop");
    // Set only after the event, so that a clean-up wrongly scheduled by `stop` would turn "TEXT"
    // into "z" within the 150 ms.
    engine().attributes().set("SELEZ", "TEXT");
    advanceMs(150);
    EXPECT_EQ(selez(), "TEXT");
}

}  // namespace
