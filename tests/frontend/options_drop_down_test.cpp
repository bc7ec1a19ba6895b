// The in-room options drop-down: the button the inventory bar creates, its four items, opening
// and closing over the navigation arrows, its box, and the back-to-menu and link items.
#include <gtest/gtest.h>

#include "core/registration.h"
#include "engine/engine.h"
#include "frontend/registration.h"
#include "tests/support/game_fixture.h"

namespace {

constexpr int kClick = 380;
constexpr int kButton = 499;
const int kItems[] = {448, 450, 452, 446};
const double kItemYs[] = {52, 99, 146, 193};

class OptionsDropDown : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        core::registerScripts(engine().scripts());
        frontend::registerScripts(engine().scripts());
        loadResources();
        engine().attributes().set("quenmar", "tollard");
        engine().attributes().set("LENGUAGE", "EN");
        // Pictures for the button and its items, so their redraws show in the display list.
        for (int type : {kButton, 448, 450, 452, 446})
            for (const auto& a : engine().resourceData().sprite(type + 1)->animations)
                engine().resourceMap().putImage(a.key, plat::Image::make(1, 1));
        addScene(10, "menu");
        // A room with the bar and the three members of the navigation group.
        addScene(85, "ufficioG",
                 R"({"behaviours":[{"name":"invB","values":{}}],"actors":[)"
                 R"({"type":70,"x":756,"y":68,"group":5},{"type":72,"x":4,"y":68,"group":5},)"
                 R"({"type":74,"x":270,"y":350,"group":5}]})");
    }
    void enterRoom(const std::vector<std::string>& items = {}) {
        eng::Value list = eng::Value::newList();
        for (const auto& k : items) list.list()->push_back(k);
        goTo(85, {{"inventariotollard", list}});
    }
    eng::Actor* button() { return actor("optionsButton"); }
    bool open() { return button()->getAttribute("optionsB", "open").boolean(); }
    std::vector<double> navigationOpacities() {
        std::vector<double> out;
        for (const eng::ActorRef& a : scene()->actorsOfGroup(5)) out.push_back(a->opacity());
        return out;
    }
    std::vector<double> itemXs() {
        std::vector<double> out;
        for (const eng::ActorRef& a : scene()->actorsOfGroup(7)) out.push_back(a->x());
        return out;
    }
    // Runs frames until the frame time has reached now + ms, so a task due in `ms` has run.
    void runFor(double ms) {
        const double target = nowMs() + ms;
        do advanceFrames(1);
        while (nowMs() < target);
    }
};

TEST_F(OptionsDropDown, ButtonCreatesItsFourItemsParkedOffTheStage) {
    enterRoom();
    std::vector<int> order;
    for (const eng::ActorRef& a : scene()->actors())
        if (a->typeId() == kButton || a->group() == 7) order.push_back(a->typeId());
    EXPECT_EQ(order, (std::vector<int>{kButton, 448, 450, 452, 446}));
    for (int i = 0; i < 4; ++i) {
        eng::Actor* item = actors(kItems[i]).at(0);
        EXPECT_EQ(item->x(), -380);
        EXPECT_EQ(item->y(), kItemYs[i]);
        EXPECT_EQ(item->group(), 7);
        EXPECT_EQ(item->layer(), scene()->frontLayer());
    }
    EXPECT_EQ(button()->x(), 30);
    EXPECT_EQ(button()->y(), 5);
    EXPECT_FALSE(open());
    EXPECT_EQ(actors("inGameQV").size(), 1u) << "the link table finds the item by this type name";
}

// Each press toggles, whatever is selected; the items keep their rows.
TEST_F(OptionsDropDown, PressOpensThenCloses) {
    struct Step {
        bool open;
        const char* selez;
        double navigationOpacity;
        double itemX;
    };
    const Step steps[] = {{true, "POPUP", 0, 30}, {false, "z", 1, -380}, {true, "POPUP", 0, 30}};
    enterRoom({"chiave"});
    engine().attributes().set("SELEZ", "chiaveSEL");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.open ? "opening" : "closing");
        forgetSounds();
        clickActor(kButton);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
        EXPECT_EQ(open(), s.open);
        EXPECT_EQ(attr("SELEZ").text(), s.selez);
        EXPECT_EQ(navigationOpacities(), std::vector<double>(3, s.navigationOpacity));
        EXPECT_EQ(itemXs(), std::vector<double>(4, s.itemX));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(actors(kItems[i]).at(0)->y(), kItemYs[i]);
    }
}

// Opened over a selected item, the drop-down replaces the selection; closed, nothing is
// selected, yet the slot keeps its frame until a slot is pressed.
TEST_F(OptionsDropDown, ClosingAfterASelectionLeavesNothingSelectedButTheFrame) {
    enterRoom({"chiave"});
    clickActor("invSlot");
    ASSERT_EQ(attr("SELEZ").text(), "chiaveSEL");
    eng::Actor* slot = actor("invSlot");
    clickActor(kButton);
    EXPECT_EQ(attr("SELEZ").text(), "POPUP");
    clickActor(kButton);
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_TRUE(slot->getAttribute("INVpicsB", "SELEZ").boolean());
    clickActor("invSlot");  // from "z" the press selects again
    EXPECT_EQ(attr("SELEZ").text(), "chiaveSEL");
}

TEST_F(OptionsDropDown, OpenDrawsTheBlackBoxThenItemsAndButtonOverIt) {
    enterRoom();
    auto fromButton = [&] {
        std::vector<plat::DrawItem> out;
        for (const auto& item : displayList().items)
            if (item.drawer.actorType == kButton) out.push_back(item);
        return out;
    };
    advanceFrames(1);
    for (const auto& item : fromButton())
        EXPECT_FALSE(std::holds_alternative<plat::ShapeItem>(item.what));
    clickActor(kButton);
    auto drawn = fromButton();
    // The button's own picture, then its drawing: the box, four items, the button again.
    ASSERT_EQ(drawn.size(), 7u);
    const auto* box = std::get_if<plat::ShapeItem>(&drawn[1].what);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->shape, plat::Shape::RoundRect);
    EXPECT_TRUE(box->filled);
    EXPECT_EQ(box->x, 25);
    EXPECT_EQ(box->y, 0);
    EXPECT_EQ(box->w, 47);
    EXPECT_EQ(box->h, 235);
    EXPECT_EQ(box->cornerW, 10);
    EXPECT_EQ(box->cornerH, 10);
    EXPECT_EQ(box->color, (plat::Color{0, 0, 0, 255}));
    EXPECT_EQ(box->opacity, 1);
    for (int i = 0; i < 4; ++i) {
        const auto* img = std::get_if<plat::ImageItem>(&drawn[size_t(2 + i)].what);
        ASSERT_NE(img, nullptr) << i;
        EXPECT_EQ(img->x, 30);
        EXPECT_EQ(img->y, kItemYs[i]);
    }
    const auto* again = std::get_if<plat::ImageItem>(&drawn[6].what);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->x, 30);
    EXPECT_EQ(again->y, 5);
    clickActor(kButton);
    EXPECT_EQ(fromButton().size(), 1u) << "closed: the button's picture alone";
}

// The drop-down does not watch the close-up: closing it over an open note leaves "z" and the
// arrows at full opacity with the note still shown.
TEST_F(OptionsDropDown, ClosingOverAnOpenCloseUpLeavesItShown) {
    enterRoom({"bigliettoPORTA"});
    clickActor("invSlot");
    ASSERT_EQ(attr("SELEZ").text(), "POPUP");
    ASSERT_EQ(navigationOpacities(), std::vector<double>(3, 0.1));
    clickActor(kButton);
    EXPECT_EQ(navigationOpacities(), std::vector<double>(3, 0));
    clickActor(kButton);
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_EQ(navigationOpacities(), std::vector<double>(3, 1));
    EXPECT_EQ(actors(223).size(), 1u);
}

TEST_F(OptionsDropDown, MenuBackStopsTheSoundsClicksAndLeavesForTheMenu) {
    enterRoom();
    clickActor(kButton);
    forgetSounds();
    pressActor("menuBack");
    const double pressedAt = nowMs();
    ASSERT_GE(soundLog().size(), 2u);
    EXPECT_EQ(soundLog()[0].kind, plat::SoundEvent::StopAll);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
    release(30 + 20, 146 + 20);
    while (nowMs() + 1000.0 / 65 < pressedAt + 100) advanceFrames(1);
    EXPECT_FALSE(engine().switcher().switching()) << "not before 100 ms";
    advanceFrames(1);
    ASSERT_TRUE(engine().switcher().switching());
    EXPECT_EQ(engine().switcher().state().targetId, 10);
    EXPECT_EQ(engine().switcher().state().outSec, 0.5);
    EXPECT_EQ(engine().switcher().state().inSec, 0.5);
    EXPECT_EQ(attr("SELEZ").text(), "POPUP") << "the menu's reload restores the selection";
    runFor(520);
    EXPECT_EQ(sceneId(), 10);
}

TEST_F(OptionsDropDown, LinkItemsOnlyClick) {
    enterRoom();
    clickActor(kButton);
    for (const char* item : {"WalkT", "inGameQV"}) {
        SCOPED_TRACE(item);
        forgetSounds();
        clickActor(item);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kClick});
        EXPECT_TRUE(open());
        EXPECT_EQ(attr("SELEZ").text(), "POPUP");
        EXPECT_FALSE(engine().switcher().switching());
    }
}

}  // namespace
