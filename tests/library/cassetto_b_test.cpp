// The sibling desk drawer and its code pop-up on fixture scenes: the press on the drawer front,
// the veil, the five wheels and their digits, the close button, the accepted code and the
// drawer's opening with its two contents.
#include <gtest/gtest.h>

#include "discs_swaps_kit.h"

namespace {

using namespace discs_swaps_kit;

constexpr double kDeskX = 100, kDeskY = 200;
constexpr double kPopX = 49, kPopY = 90;
// Centres of the wheels and of the close button, from the pop-up's top-left.
constexpr double kWheelX[5] = {223, 288, 353.5, 421, 487.5};
constexpr double kWheelY = 123.5;
constexpr double kCloseX = 351, kCloseY = 282;

class Drawer : public DiscsSwapsFixture {
  protected:
    // The desk in state `state` and a right arrow of group 5.
    void enterRoom(eng::Value state = 2) {
        setKey("scrivania_pel", state);
        enter(Json::array(
            {plain(kDesk, kDeskX, kDeskY), Json{{"type", kRightArrow}, {"x", 740}, {"y", 55}}}));
    }
    void pressFront() { tapAt(kDeskX + 200, kDeskY + 36); }
    void pressPop(double dx, double dy) { tapAt(kPopX + dx, kPopY + dy); }
    void pressWheel(int k, int times = 1) {
        for (int i = 0; i < times; ++i) pressPop(kWheelX[k - 1], kWheelY);
    }
    eng::Actor* desk() const { return actor(kDesk); }
    eng::Actor* popUp() const { return actor(kCodePopUp); }
    std::string wheels() const { return attr("cassettoLISTpel").text(); }
    void setWheels(eng::List digits) {
        engine().attributes().set("cassettoLISTpel", eng::Value::newList(std::move(digits)));
    }
    double arrowOpacity() const { return actor(kRightArrow)->opacity(); }
    bool veiled() const {
        for (const auto& s : drawn<plat::ShapeItem>("cassettoB"))
            if (s.filled && s.x == -1 && s.y == -1 && s.w == 802 && s.h == 482 &&
                s.opacity == 0.9 && s.color == plat::Color{0, 0, 0, 255})
                return true;
        return false;
    }
};

TEST_F(Drawer, FrontPressOpensThePopUpOverAVeil) {
    enterRoom();
    EXPECT_EQ(desk()->animation(), "2");
    EXPECT_FALSE(veiled());

    pressFront();
    ASSERT_TRUE(popUp());
    EXPECT_EQ(popUp()->x(), kPopX);
    EXPECT_EQ(popUp()->y(), kPopY);
    EXPECT_EQ(popUp()->layer(), scene()->frontLayer());
    EXPECT_TRUE(scriptAttr(desk(), "cassettoB", "draw").boolean());
    EXPECT_EQ(selez(), "POPUP");
    EXPECT_EQ(arrowOpacity(), 0.1);
    EXPECT_TRUE(soundsPlayed().empty());
    advanceFrames(1);
    EXPECT_TRUE(veiled());
    // The five digits in the code font, left to right.
    auto digits = drawn<plat::TextItem>("ActorEvents_674");
    ASSERT_EQ(digits.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(digits[k].text, "0");
        EXPECT_EQ(digits[k].font, 609);
        EXPECT_EQ(digits[k].x, kPopX + 208 + 65 * k);
        EXPECT_EQ(digits[k].y, kPopY + 98);
    }
}

TEST_F(Drawer, RightCodeClosesThePopUpAndOpensTheDrawer) {
    enterRoom();
    pressFront();
    pressWheel(1, 6);
    pressWheel(2, 3);
    pressWheel(3, 5);
    pressWheel(4, 6);
    EXPECT_EQ(scriptAttr(popUp(), "ActorEvents_674", "code").text(),
              "6356"
              "0");
    EXPECT_TRUE(scriptAttr(popUp(), "ActorEvents_674", "abi").boolean());
    pressWheel(5, 3);
    const double accepted = pressedAt;
    EXPECT_EQ(soundsPlayed(), std::vector<int>(23, 380));
    EXPECT_EQ(wheels(), "6,3,5,6,3");
    EXPECT_EQ(scriptAttr(popUp(), "ActorEvents_674", "code").text(), "63563");
    EXPECT_FALSE(scriptAttr(popUp(), "ActorEvents_674", "abi").boolean());

    // Locked: neither the close button nor a wheel acts during the wait.
    pressPop(kCloseX, kCloseY);
    pressWheel(1);
    ASSERT_TRUE(popUp());
    EXPECT_EQ(wheels(), "6,3,5,6,3");
    EXPECT_EQ(soundsPlayed().size(), 23u);

    runUntilJustBefore(accepted + 1000);
    ASSERT_TRUE(popUp());
    runUntil(accepted + 1000);
    EXPECT_FALSE(popUp());
    EXPECT_EQ(selez(), "z");
    EXPECT_EQ(arrowOpacity(), 1);
    EXPECT_FALSE(scriptAttr(desk(), "cassettoB", "draw").boolean());
    EXPECT_EQ(objMap("scrivania").number(), 1);
    EXPECT_EQ(objMap("scrivania_pel").number(), 2);  // the drawer opens 700 ms later
    const double closed = nowMs();
    advanceFrames(1);
    EXPECT_FALSE(veiled());

    runUntilJustBefore(closed + 700);
    EXPECT_EQ(desk()->animation(), "2");
    runUntil(closed + 700);
    EXPECT_EQ(soundsPlayed().back(), 467);
    EXPECT_TRUE(objMap("scrivania_pel").isNumber());
    EXPECT_EQ(objMap("scrivania_pel").number(), 0);
    EXPECT_EQ(desk()->animation(), "0");
    ASSERT_TRUE(actor(kContentA));
    ASSERT_TRUE(actor(kContentB));
    EXPECT_EQ(actor(kContentA)->x(), 525);
    EXPECT_EQ(actor(kContentA)->y(), 267);
    EXPECT_EQ(actor(kContentB)->x(), 613);
    EXPECT_EQ(actor(kContentB)->y(), 268);
    EXPECT_EQ(actor(kContentA)->layer(), 9);
    EXPECT_EQ(actor(kContentB)->layer(), 9);
    // Open: the front no longer opens the pop-up.
    pressFront();
    EXPECT_FALSE(popUp());
}

TEST_F(Drawer, CloseButtonKeepsTheDigitsForTheNextOpening) {
    enterRoom();
    pressFront();
    pressWheel(2, 4);
    pressPop(kCloseX, kCloseY);
    EXPECT_FALSE(popUp());
    EXPECT_EQ(soundsPlayed(), std::vector<int>(5, 380));
    EXPECT_EQ(selez(), "z");
    EXPECT_EQ(arrowOpacity(), 1);
    EXPECT_FALSE(scriptAttr(desk(), "cassettoB", "draw").boolean());
    advanceFrames(1);
    EXPECT_FALSE(veiled());

    enterRoom();  // leaving the room keeps them too
    pressFront();
    advanceFrames(1);
    auto digits = drawn<plat::TextItem>("ActorEvents_674");
    ASSERT_EQ(digits.size(), 5u);
    EXPECT_EQ(digits[1].text, "4");
    EXPECT_EQ(wheels(), "0,4,0,0,0");
}

TEST_F(Drawer, WheelsStepUpAndRoundToZero) {
    struct Case {
        eng::List before;
        int wheel;
        std::string after;
    };
    const Case cases[] = {
        {{"8", "0", "0", "0", "0"}, 1, "9,0,0,0,0"}, {{"0", "9", "0", "0", "0"}, 2, "0,0,0,0,0"},
        {{"0", "0", "0", "0"}, 5, "0,0,0,0,1"},       // a missing entry counts as 0
        {{"0", "0", "x", "0", "0"}, 3, "0,0,0,0,0"},  // no number: back to "0"
        {{"0", "0", "0", "3", "0"}, 4, "0,0,0,4,0"},
    };
    for (const Case& c : cases) {
        setWheels(c.before);
        enterRoom();
        pressFront();
        pressWheel(c.wheel);
        EXPECT_EQ(wheels(), c.after) << "wheel " << c.wheel;
        EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    }
}

TEST_F(Drawer, FrontIgnoresPressesUnlessLockedFreeAndOnTheFront) {
    struct Case {
        const char* what;
        eng::Value state;
        const char* selez;
        double dx, dy;  // from the desk's top-left
    };
    const Case cases[] = {
        {"item selected", 2, "b1SEL", 200, 36},
        {"pop-up open", 2, "POPUP", 200, 36},
        {"text shown", 2, "TEXT", 200, 36},
        {"left of the front", 2, "z", 150, 36},
        {"on the front's top edge", 2, "z", 200, 27},
        {"below the front", 2, "z", 200, 60},
        {"drawer open", 0, "z", 200, 36},
        {"state the text 5", "5", "z", 200, 36},
    };
    for (const Case& c : cases) {
        enterRoom(c.state);
        select(c.selez);
        tapAt(kDeskX + c.dx, kDeskY + c.dy);
        EXPECT_FALSE(popUp()) << c.what;
        EXPECT_FALSE(scriptAttr(desk(), "cassettoB", "draw").boolean()) << c.what;
        EXPECT_EQ(selez(), c.selez) << c.what;
    }
    // A state other than "2" or "0" asks for a look the desk lacks and places nothing.
    EXPECT_EQ(desk()->animation(), "2");
    EXPECT_FALSE(actor(kContentA));
}

TEST_F(Drawer, SecondFrontPressWhileOpenMakesNoSecondPopUp) {
    enterRoom();
    pressFront();
    select("z");  // as a slot press under the pop-up leaves it
    pressFront();
    EXPECT_EQ(actors(kCodePopUp).size(), 1u);
    advanceFrames(1);
    EXPECT_TRUE(veiled());  // the veil stays until the close button or the code
}

TEST_F(Drawer, OpenDrawerShowsItsContentsAtOnce) {
    enterRoom(0);
    EXPECT_EQ(desk()->animation(), "0");
    ASSERT_TRUE(actor(kContentA));
    ASSERT_TRUE(actor(kContentB));
    EXPECT_EQ(actor(kContentA)->layer(), 9);
    EXPECT_EQ(actor(kContentB)->x(), 613);
}

// Left during the 1000 ms wait: nothing opened, the digits still read the code, and the next
// pop-up takes its first press anywhere but the close button as the right code.
TEST_F(Drawer, CodeLeftStandingIsAcceptedAtTheFirstPress) {
    enterRoom();
    pressFront();
    setWheels({"6", "3", "5", "6", "2"});
    pressWheel(5);
    enterRoom();
    EXPECT_EQ(objMap("scrivania_pel").number(), 2);
    EXPECT_TRUE(objMap("scrivania").isNull());

    pressFront();
    pressPop(100, 40);  // on the panel, on no wheel
    EXPECT_EQ(soundsPlayed(), std::vector<int>{});
    EXPECT_FALSE(scriptAttr(popUp(), "ActorEvents_674", "abi").boolean());
    advanceMs(1000 + 700);
    EXPECT_EQ(objMap("scrivania_pel").number(), 0);

    // The close button still closes such a pop-up.
    setKey("scrivania_pel", 2);
    enterRoom();
    pressFront();
    pressPop(kCloseX, kCloseY);
    EXPECT_FALSE(popUp());
    advanceMs(1000 + 700);
    EXPECT_EQ(objMap("scrivania_pel").number(), 2);
}

// With the shipped resource data: the pop-up's picture reaches every wheel and the close
// button, and the drawer's contents, whose types this game lacks, are simply not placed.
class DrawerWithShippedTypes : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        loadResources();
        library::registerDiscsAndSwaps(engine().scripts());
        engine().scripts().addBehaviour(
            "invB", [] { return std::make_unique<InvBStandIn>(std::make_shared<BarLog>()); });
        engine().attributes().set("quenmar", "pellovin");
        eng::Value& m = engine().game("objMap");
        m = eng::Value::newMap();
        m.map()->set("scrivania_pel", 2);
        Json scene = {
            {"layers", Json::array({Json{{"id", 0}, {"name", "actors"}}})},
            {"behaviours", Json::array({Json{{"name", "invB"}, {"values", Json::object()}}})},
            {"actors", Json::array({plain(kDesk, kDeskX, kDeskY)})}};
        addScene(800, "pellovinRoom", scene.dump());
        goTo(800);
        advanceFrames(1);
    }
};

TEST_F(DrawerWithShippedTypes, EveryWheelAnswersAndTheMissingContentsAreSkipped) {
    click(kDeskX + 200, kDeskY + 36);
    ASSERT_EQ(actors(kCodePopUp).size(), 1u);
    for (int k = 0; k < 5; ++k) click(kPopX + kWheelX[k], kPopY + kWheelY);
    EXPECT_EQ(attr("cassettoLISTpel").text(), "1,1,1,1,1");
    click(kPopX + kCloseX, kPopY + kCloseY);
    EXPECT_TRUE(actors(kCodePopUp).empty());

    engine().attributes().set("cassettoLISTpel", eng::Value::newList({"6", "3", "5", "6", "2"}));
    click(kDeskX + 200, kDeskY + 36);
    click(kPopX + kWheelX[4], kPopY + kWheelY);
    advanceMs(1000 + 700 + 50);
    EXPECT_EQ(objMap("scrivania_pel").number(), 0);
    EXPECT_EQ(actors(kDesk).front()->animation(), "0");
    EXPECT_TRUE(traced("unknown actor type 660"));
    EXPECT_TRUE(traced("unknown actor type 734"));
    EXPECT_EQ(scene()->actors().size(), 1u);  // the desk alone
}

}  // namespace

// In this episode the desk's own sheet disables the drawer: its start-up still asks for the
// look of an unset key ("null"), which the desk lacks, and its press and veil do nothing.
class DrawerInThisEpisode : public GameFixture {};

TEST_F(DrawerInThisEpisode, BoysDeskNeverOpensThePopUp) {
    goTo("stanzaTollard", {{"quenmar", "tollard"}});
    advanceFrames(2);
    eng::Actor* desk = actors(682).empty() ? nullptr : actors(682).front();
    ASSERT_TRUE(desk);
    ASSERT_TRUE(desk->script("cassettoB"));
    EXPECT_FALSE(desk->script("cassettoB")->enabled());
    EXPECT_NE(desk->animation(), "null");
    engine().attributes().set("SELEZ", "z");
    click(desk->x() + 200, desk->y() + 36);
    EXPECT_TRUE(actors(674).empty());
    EXPECT_FALSE(desk->getAttribute("cassettoB", "draw").boolean());
}
