// Push notifications (a dismissed alert opens its text only when it is a plain web address) and
// the link clips (they open their pages as the pointer goes down, at every press).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "tests/wrapper/host_fixture.h"
#include "wrapper/alert_card.h"
#include "wrapper/host_layout.h"
#include "wrapper/link_clips.h"

namespace {

using wrapper::Rect;

double midX(const Rect& r) {
    return r.x + r.w / 2;
}
double midY(const Rect& r) {
    return r.y + r.h / 2;
}

class PushTest : public HostFixture {
  protected:
    // A notification arrives while the host runs; its alert is then pressed away.
    void dismissAlert(const std::string& text) {
        push().notify(text);
        runFrame();
        ASSERT_TRUE(push().showing());
        press(400, 240);
        release(400, 240);
    }
};

TEST_F(PushTest, ADismissedAlertOpensItsTextOnlyWhenItIsAWebAddress) {
    struct Case {
        const char* text;
        bool opens;
    } cases[] = {
        {"https://example.com/a", true},
        {"javascript:x", false},
        {"file:///x", false},
        {"http://", false},
        {"https://a b", false},
        {"a;b", false},
        {"", false},
        {"Come back to the house!", false},
    };
    startHost();
    ASSERT_TRUE(push().registered());
    for (const Case& c : cases) {
        platform().urls.clear();
        dismissAlert(c.text);
        EXPECT_FALSE(push().showing()) << c.text;
        // Nothing that is not an address reaches the browser at all.
        std::vector<std::string> expected;
        if (c.opens) expected.push_back(c.text);
        EXPECT_EQ(urlsOpened(), expected) << c.text;
        EXPECT_EQ(platform().urls.size(), expected.size()) << c.text;
    }
}

TEST_F(PushTest, TheAlertCoversTheWindowAndOpensOnlyWhenDismissed) {
    startHost();
    push().notify("https://example.com/a");
    runUntil(1);
    EXPECT_GT(itemsBy("alert"), 0);
    EXPECT_TRUE(urlsOpened().empty());
    // The press on a link clip goes to the alert on top of it.
    const Rect clip = wrapper::LinkClips(wrapper::HostSettings{}).clips()[2].rect;
    press(midX(clip), midY(clip));
    EXPECT_EQ(urlsOpened(), std::vector<std::string>{"https://example.com/a"});
    EXPECT_EQ(itemsBy("alert"), 0);
}

// The alert's card, read from the display list: every line of its text inside the card, in
// stage units like the stage; the words in order, an address too long for a line cut inside it;
// every letter drawn; and the button labelled.
TEST_F(PushTest, TheAlertShowsItsTextWrappedInsideTheCardAndALabelledButton) {
    const std::string text =
        "Tonight at nine the old house opens its doors again, and the boy is waiting: "
        "https://example.com/the-house/a-very-long-address-that-cannot-fit-on-one-line";
    startHost();
    push().notify(text);
    runUntil(1);
    const wrapper::AlertCard& card = push().card();
    const Rect box = card.card(text), button = card.button(text);
    std::vector<plat::ShapeItem> shapes;
    std::vector<plat::TextItem> texts;
    for (const plat::DrawItem& item : platform().lastFrame.items) {
        if (item.drawer.script != "alert") continue;
        if (auto s = std::get_if<plat::ShapeItem>(&item.what)) shapes.push_back(*s);
        if (auto t = std::get_if<plat::TextItem>(&item.what)) texts.push_back(*t);
    }
    // The veil, the card's fill and outline, the button.
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ((Rect{shapes[1].x, shapes[1].y, shapes[1].w, shapes[1].h}).w, box.w);
    EXPECT_EQ(shapes[3].x, button.x);
    EXPECT_EQ(shapes[3].y, button.y);
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= plat::kStageWidth &&
                box.y + box.h <= plat::kStageHeight)
        << "on the stage";

    ASSERT_GE(texts.size(), 4u) << "several lines and the label";
    const plat::TextItem label = texts.back();
    texts.pop_back();
    EXPECT_EQ(label.text, "OK");
    std::string joined;
    for (const plat::TextItem& t : texts) {
        SCOPED_TRACE(t.text);
        const std::vector<char32_t> letters = eng::glyphCodePoints(t.text);
        EXPECT_EQ(t.glyphs.size(), size_t(std::count_if(letters.begin(), letters.end(),
                                                        [](char32_t c) { return c != ' '; })))
            << "every letter drawn (a blank has no picture)";
        for (const plat::Glyph& g : t.glyphs) {
            EXPECT_GE(g.x, box.x + wrapper::AlertCard::kPadding - 2);
            EXPECT_LE(g.x + g.srcW, box.x + box.w - wrapper::AlertCard::kPadding + 2);
            EXPECT_GE(g.y, box.y);
            EXPECT_LE(g.y + g.srcH, button.y);
        }
        joined += t.text;
    }
    auto withoutBlanks = [](std::string s) {
        std::erase(s, ' ');
        return s;
    };
    EXPECT_EQ(withoutBlanks(joined), withoutBlanks(text));
    EXPECT_EQ(texts.front().text, "Tonight at nine the old house opens its") << "whole words";
    for (const plat::Glyph& g : label.glyphs) {
        EXPECT_GE(g.x, button.x);
        EXPECT_LE(g.x + g.srcW, button.x + button.w);
        EXPECT_GE(g.y, button.y);
        EXPECT_LE(g.y + g.srcH, button.y + button.h);
    }
}

// A text that would take more lines than the card holds ends its last line with "...".
TEST_F(PushTest, AnAlertTooLongForTheCardIsCutWithAnEllipsis) {
    startHost();
    std::string text;
    for (int i = 0; i < 60; ++i) text += "word" + std::to_string(i) + " ";
    const std::vector<std::string> lines = push().card().lines(text);
    ASSERT_EQ(lines.size(), size_t(wrapper::AlertCard::kMostLines));
    EXPECT_TRUE(lines.back().ends_with("...")) << lines.back();
    EXPECT_TRUE(push().card().lines("").empty());
    EXPECT_EQ(push().card().lines("  a \n b  "), std::vector<std::string>{"a b"});
}

TEST_F(PushTest, OpeningTheApplicationFromANotificationOpensNothing) {
    startHost();
    push().resumeFrom("https://example.com/a");
    runUntil(1);
    EXPECT_FALSE(push().showing());
    EXPECT_TRUE(platform().urls.empty());
}

TEST_F(PushTest, WithoutNotificationsAtStartNothingRegistersForTheWholeRun) {
    struct Case {
        const char* ini;
    } cases[] = {
        {"[push]\navailable = false\n"},
        {"[push]\nsupported = false\n"},
        {"[network]\nreachable = false\n"},  // the registration fails
    };
    for (const Case& c : cases) {
        host_.reset();
        platform().urls.clear();
        startHost("", c.ini);
        runUntil(nowSeconds() + 1);
        EXPECT_FALSE(push().registered()) << c.ini;
        push().notify("https://example.com/a");
        runUntil(nowSeconds() + 1);
        EXPECT_FALSE(push().showing()) << c.ini;
        click(400, 240);
        EXPECT_TRUE(platform().urls.empty()) << c.ini;
    }
}

class LinkClipsTest : public HostFixture {};

TEST_F(LinkClipsTest, EachLinkingClipOpensItsPageAtPointerDownAndAtEveryPress) {
    startHost("", "[links]\ndeveloper2 = https://example.com/our-other-games\n");
    struct Case {
        const char* clip;
        const char* page;
    } cases[] = {
        {"Symbol2_12", "https://example.com/developer1"},
        {"Symbol32copy10_18", "https://example.com/our-other-games"},
        {"Symbol5copy2_17", "https://example.com/video"},
    };
    wrapper::LinkClips clips(settings_);
    for (const Case& c : cases) {
        const wrapper::LinkClip* clip = nullptr;
        for (const auto& k : clips.clips())
            if (std::string(k.name) == c.clip) clip = &k;
        ASSERT_NE(clip, nullptr) << c.clip;
        platform().urls.clear();
        press(midX(clip->rect), midY(clip->rect));
        EXPECT_EQ(urlsOpened(), std::vector<std::string>{c.page}) << "at the press: " << c.clip;
        // The finger slides off before it lifts: the page is open already.
        release(midX(clip->rect), 100);
        click(midX(clip->rect), midY(clip->rect));
        EXPECT_EQ(urlsOpened(), (std::vector<std::string>{c.page, c.page})) << c.clip;
    }
}

// A page the browser cannot open is traced with its address and the reason, at every press, from
// a link clip and from a dismissed alert alike.
TEST_F(LinkClipsTest, APageThatDoesNotOpenIsTraced) {
    startHost();
    platform().browserFailure = "no browser";
    const wrapper::LinkClip clip = wrapper::LinkClips(settings_).clips()[2];
    click(midX(clip.rect), midY(clip.rect));
    click(midX(clip.rect), midY(clip.rect));
    EXPECT_EQ(tracedCount("link not opened: https://example.com/video (no browser)"), 2);
    push().notify("https://example.com/a");
    runUntil(nowSeconds() + 1);
    click(400, 240);
    runUntil(nowSeconds() + 1);
    EXPECT_FALSE(push().showing());
    EXPECT_EQ(tracedCount("link not opened: https://example.com/a (no browser)"), 1);
    EXPECT_TRUE(urlsOpened().empty());
}

TEST_F(LinkClipsTest, TheLogoButtonOpensNothing) {
    startHost();
    const wrapper::LinkClip logo = wrapper::LinkClips(settings_).clips()[3];
    ASSERT_STREQ(logo.name, "Symbol183copy5_19");
    click(midX(logo.rect), midY(logo.rect));
    EXPECT_TRUE(platform().urls.empty());
    EXPECT_EQ(itemsBy("Symbol183copy5_19"), 1);
}

}  // namespace

// The clips and the stand-in advertisement show their generated, labelled pictures (a player sees
// what each one is), each over the clip's own area.
TEST_F(LinkClipsTest, EachClipAndTheAdvertisementShowTheirLabelledPictures) {
    startHost();
    runFrame();
    const wrapper::LinkClips clips(settings_);
    for (const wrapper::LinkClip& clip : clips.clips()) {
        const plat::ImageItem* shown = nullptr;
        for (const plat::DrawItem& i : platform().lastFrame.items)
            if (i.drawer.script == clip.name) shown = std::get_if<plat::ImageItem>(&i.what);
        ASSERT_NE(shown, nullptr) << clip.name << " draws no picture";
        ASSERT_TRUE(shown->image) << clip.name;
        EXPECT_EQ(shown->image->width, int(clip.rect.w)) << clip.name;
        EXPECT_DOUBLE_EQ(shown->x, clip.rect.x) << clip.name;
        EXPECT_DOUBLE_EQ(shown->y, clip.rect.y) << clip.name;
    }
    runUntil(150.0);  // the first interstitial shows
    ASSERT_TRUE(ads().showing());
    int cards = 0;
    for (const plat::DrawItem& i : platform().lastFrame.items)
        if (i.drawer.script == "interstitial" && std::holds_alternative<plat::ImageItem>(i.what))
            ++cards;
    EXPECT_EQ(cards, 1) << "the advertisement card";
}
