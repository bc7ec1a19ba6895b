// Link buttons and link tables: tables installed once per run at their scene's first start,
// serving every later scene; pages opened at the release of a click through the platform's
// opener, from the deployment settings; the panel guard; the click of the link buttons.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/registration.h"
#include "frontend/registration.h"
#include "support/files.h"
#include "tests/frontend/screens_kit.h"

namespace {

constexpr int kClick = 380;
const std::string kSite = "https://example.com/";

class Links : public ScreensGame {
  protected:
    // Opened and refused addresses alike, in order.
    std::vector<std::string> opened() const { return urls(); }
};

// The run passes splash, menu, credits, menu, credits, menu: each table is in once, so one
// click opens one page.
TEST_F(Links, TablesAreInstalledOncePerRunHoweverOftenTheirScenesStart) {
    splashToMenu();
    for (int visit = 0; visit < 2; ++visit) {
        clickInto("credit", 46);
        clickActor("BACK");
        waitForScene(10);
    }
    forgetRecords();
    eng::Actor* likeUS = actor("likeUS");
    ASSERT_NE(likeUS, nullptr);
    auto [x, y] = likeUS->hitCenter();
    press(x, y);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick}) << "the click comes with the press";
    EXPECT_TRUE(opened().empty()) << "the page opens at the release";
    release(x, y);
    EXPECT_EQ(opened(), std::vector<std::string>{kSite + "social1"});
    EXPECT_TRUE(platform().urls.at(0).opened);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
}

TEST_F(Links, EachMenuLinkButtonOpensItsRowsPage) {
    const std::pair<const char*, const char*> rows[] = {
        {"WalkT", "walkthrough"}, {"sponsor", "main_site"}, {"cross1", "cross1"},
        {"cross2", "cross2"},     {"cross3", "cross3"},     {"likeUS", "social1"},
        {"twitter", "social2"}};
    splashToMenu();
    for (auto [button, page] : rows) {
        SCOPED_TRACE(button);
        forgetRecords();
        clickActor(button);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
        EXPECT_EQ(opened(), std::vector<std::string>{kSite + page});
    }
    // Bare ground opens nothing.
    forgetRecords();
    click(400, 200);
    EXPECT_TRUE(opened().empty());
}

// While the reset panel is alive a link button still clicks, but no table opens anything;
// once the panel has gone, the same click opens the page.
TEST_F(Links, APanelKeepsEveryTableFromOpeningButNotTheButtonsFromClicking) {
    writeSlot(R"({"LENGUAGE": "EN", "quenmar": "tollard", "objMap": {"load": 1},)"
              R"( "LOCtollard": "STARTtollard"})");
    splashToMenu();
    runFor(300);
    clickActor("newgame");
    ASSERT_EQ(actors(509).size(), 1u) << "the reset panel";
    for (const char* button : {"likeUS", "sponsor", "WalkT"}) {
        SCOPED_TRACE(button);
        forgetRecords();
        clickActor(button);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
        EXPECT_TRUE(opened().empty());
    }
    click(225 + 90, 121 + 215);  // the panel's cancel area
    runFor(250);
    ASSERT_TRUE(actors(509).empty());
    forgetRecords();
    clickActor("likeUS");
    EXPECT_EQ(opened(), std::vector<std::string>{kSite + "social1"});
}

// The rooms attach no table: the drop-down's link items open through the menu's, once per
// click however often the menu was visited, and not at all while parked.
TEST_F(Links, TheRoomDropDownOpensItsPagesThroughTheMenusTable) {
    splashToMenu();
    clickInto("credit", 46);
    clickActor("BACK");
    waitForScene(10);
    goTo("STARTtollard");
    runFor(200);
    forgetRecords();
    click(30 + 20, 52 + 20);  // where WalkT shows when open
    EXPECT_TRUE(opened().empty()) << "closed: nothing to open";
    clickActor("optionsButton");
    for (auto [item, page] : {std::pair{"WalkT", "walkthrough"}, {"inGameQV", "main_site"}}) {
        SCOPED_TRACE(item);
        forgetRecords();
        clickActor(item);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
        EXPECT_EQ(opened(), std::vector<std::string>{kSite + page});
    }
}

TEST_F(Links, TheSplashLogoOpensTheSecondSiteWithoutAClick) {
    runFor(500);
    forgetRecords();
    clickActor("QVsplash");
    EXPECT_EQ(opened(), std::vector<std::string>{kSite + "second_site"});
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(Links, InTheCreditsTheCreditButtonsOpenTheirPagesAndTheMenuRowsFindNothing) {
    splashToMenu();
    clickInto("credit", 46);
    for (auto [button, page] :
         {std::pair{"musicCredit", "music_author"}, {"qvCredit", "second_site"}}) {
        SCOPED_TRACE(button);
        forgetRecords();
        clickActor(button);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
        EXPECT_EQ(opened(), std::vector<std::string>{kSite + page});
    }
    forgetRecords();
    click(5 + 20, 54 + 20);  // where the menu's WalkT stands
    click(700, 450);
    EXPECT_TRUE(opened().empty());
}

TEST_F(Links, TheJokeRoomsEmptyTableChangesNothing) {
    splashToMenu();
    goTo(104);
    runFor(200);
    forgetRecords();
    for (auto [x, y] : {std::pair{300.0, 200.0}, {30.0 + 20, 52.0 + 20}, {700.0, 450.0}})
        click(x, y);
    clickActor("optionsButton");
    clickActor("inGameQV");
    EXPECT_EQ(opened(), std::vector<std::string>{kSite + "main_site"}) << "the menu's row, once";
}

// Every address the scene data name has its harmless default; a deployment replaces it, and
// only an http or https address is opened.
TEST_F(Links, AddressesAreDeploymentSettings) {
    for (const char* file : {"10.json", "46.json", "48.json"}) {
        const auto scene = nlohmann::json::parse(testing_support::readFile(
            std::string(SWINGMERE_SOURCE_ROOT) + "/assets/data/scenes/" + file));
        for (const auto& b : scene["behaviours"]) {
            if (b["name"] != "OpenURLModified") continue;
            for (const std::string name : b["values"]["URL List"]) {
                SCOPED_TRACE(name);
                ASSERT_TRUE(name.starts_with("links."));
                EXPECT_EQ(engine().setting(name), kSite + name.substr(6));
            }
        }
    }
    splashToMenu();
    engine().setSetting("links.social1", "https://example.org/us");
    engine().setSetting("links.social2", "file:///etc/passwd");
    clickActor("likeUS");
    clickActor("twitter");
    ASSERT_EQ(platform().urls.size(), 2u);
    EXPECT_EQ(platform().urls[0].url, "https://example.org/us");
    EXPECT_TRUE(platform().urls[0].opened);
    EXPECT_FALSE(platform().urls[1].opened) << "refused by the opener";
}

// A page that does not open (no browser, a refused address) leaves one trace line naming the
// address and the reason; the press goes on as before.
TEST_F(Links, AnAddressThatDoesNotOpenIsTracedAndNothingElseChanges) {
    splashToMenu();
    engine().setSetting("links.social2", "file:///etc/passwd\nforged line");
    platform().browserFailure = "no browser";
    forgetRecords();
    const size_t tracesBefore = traces().size();
    clickActor("likeUS");
    clickActor("twitter");
    EXPECT_EQ(std::vector<std::string>(traces().begin() + long(tracesBefore), traces().end()),
              (std::vector<std::string>{
                  "link not opened: https://example.com/social1 (no browser)",
                  "link not opened: file:///etc/passwd\\x0Aforged line (not an http or https "
                  "address)"}));
    ASSERT_EQ(platform().urls.size(), 2u);
    EXPECT_FALSE(platform().urls[0].opened);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{kClick, kClick}));
    EXPECT_EQ(sceneId(), 10);
    // With the browser back, the same press opens the page and traces nothing.
    platform().browserFailure.clear();
    forgetRecords();
    const size_t tracesAfter = traces().size();
    clickActor("likeUS");
    EXPECT_EQ(opened(), std::vector<std::string>{kSite + "social1"});
    EXPECT_TRUE(platform().urls.at(0).opened);
    EXPECT_EQ(traces().size(), tracesAfter);
}

// The rooms' twin adds the drop-down's two rows to its data's table and has no panel guard.
class RoomLinks : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        core::registerScripts(engine().scripts());
        frontend::registerScripts(engine().scripts());
        loadResources();
        engine().setSetting("links.main_site", "https://example.com/main");
        engine().setSetting("links.walkthrough", "https://example.com/walk");
        engine().setSetting("links.cross1", "https://example.com/c1");
        addScene(90, "room",
                 R"({"behaviours":[{"name":"OpenURLLEVELS","values":{)"
                 R"("Button Actor Type List":["cross1"],"URL List":["links.cross1"]}}],)"
                 R"("actors":[{"type":446,"x":100,"y":100},{"type":448,"x":200,"y":100},)"
                 R"({"type":425,"x":300,"y":100},{"type":509,"x":400,"y":200}]})");
        addScene(91, "elsewhere");
    }
};

TEST_F(RoomLinks, TheTwinAddsTheDropDownRowsAndOpensEvenUnderAPanel) {
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        goTo(90);
        platform().urls.clear();
        for (const char* type : {"inGameQV", "WalkT", "cross1"}) clickActor(type);
        EXPECT_EQ(urls(),
                  (std::vector<std::string>{"https://example.com/main", "https://example.com/walk",
                                            "https://example.com/c1"}));
        goTo(91);
    }
}

}  // namespace
