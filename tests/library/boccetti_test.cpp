// The sibling bottle machine on fixture scenes: bottles taken once their gate is done, slots that
// take the selected bottle and slide one 32-pixel step per `sx` or `dx`, and the tube that grows
// the flowers.
#include <gtest/gtest.h>

#include "discs_swaps_kit.h"

namespace {

using namespace discs_swaps_kit;

// Drives the bottle puzzle through object keys, the selected item and script events, then reads
// the results from animations, the inventory list and the bar's event log. In the keys used here,
// 0 means done or taken, as a number or as the text "0". Keys must be set before the scene is
// entered where a test checks the look an actor starts with. Timed steps are measured from the
// event that starts them.
class Bottles : public DiscsSwapsFixture {
  protected:
    void SetUp() override {
        DiscsSwapsFixture::SetUp();
        // This value is also the ending of the attribute name that inventory() reads, so the two
        // must change together.
        engine().attributes().set("quenmar", "retornel");
    }
    std::vector<std::string> inventory() const {
        std::vector<std::string> out;
        // An attribute that holds no list yields an empty inventory.
        if (eng::ListPtr l = attr("inventarioretornel").list())
            for (const auto& v : *l) out.push_back(v.text());
        return out;
    }
    // Slots 1-4 at places `places[n-1]`, 50 px apart from x 100.
    void enterMachine(const std::vector<int>& places = {1, 2, 3, 4}) {
        Json placed = Json::array();
        // Slot n stands at x 100 + 50 * n, so slot 1 is at 150 and slot 4 at 300. `num` identifies
        // the slot, and `pos` is its place in the row.
        for (int n = 1; n <= 4; ++n)
            placed.push_back(with(kBottleSlot, 100 + 50 * n, 200, "boccettiSEQB",
                                  {{"num", n}, {"pos", places[size_t(n - 1)]}}));
        enter(placed);
    }
    // Relies on actors() returning the slots in the order they were placed; at() throws if one is
    // absent.
    eng::Actor* slot(int n) const { return actors(kBottleSlot).at(size_t(n - 1)); }
};

TEST_F(Bottles, BottleIsTakenOnceItsGateIsDone) {
    struct Case {
        const char* bottle;
        const char* gate;
    };
    for (const Case& c :
         {Case{"b1", "piano2"}, Case{"b2", "sportelloCamino"}, Case{"b3", "scudo"}}) {
        // The log is cleared for each bottle, but the inventory is left to grow, which the final
        // check of all three relies on.
        bar->events.clear();
        setKey(c.bottle, 1);
        setKey(c.gate, 0);
        enter(Json::array({with(kBottle, 300, 200, "boccettiB", {{"anim", c.bottle}})}));
        EXPECT_EQ(actor(kBottle)->animation(), c.bottle);
        clickOn(actor(kBottle));
        EXPECT_FALSE(actor(kBottle)) << c.bottle;
        EXPECT_EQ(objMap(c.bottle).number(), 0) << c.bottle;
        EXPECT_EQ(inventory().back(), c.bottle);
        EXPECT_EQ(bar->events,
                  (std::vector<std::string>{"refresh", std::string("write:") + c.bottle}));
        EXPECT_TRUE(soundsPlayed().empty());
    }
    EXPECT_EQ(inventory(), (std::vector<std::string>{"b1", "b2", "b3"}));
}

TEST_F(Bottles, ClosedGateOrSelectionLeavesTheBottle) {
    struct Case {
        const char* what;
        const char* bottle;
        eng::Value piano2;
        const char* selez;
    };
    // Each row breaks one condition and leaves the gate open at 0 unless the gate is the point. An
    // unset gate counts as closed, not as 0.
    const Case cases[] = {
        {"gate at 2", "b1", 2, "z"},
        {"gate at 1", "b1", 1, "z"},
        {"gate never set", "b1", eng::Value(), "z"},
        {"item selected", "b1", 0, "b2SEL"},
        {"no bottle key", "x", 0, "z"},
    };
    for (const Case& c : cases) {
        setKey("piano2", c.piano2);
        enter(Json::array({with(kBottle, 300, 200, "boccettiB", {{"anim", c.bottle}})}));
        select(c.selez);
        clickOn(actor(kBottle));
        EXPECT_TRUE(actor(kBottle)) << c.what;
        EXPECT_EQ(actor(kBottle)->animation(), c.bottle) << c.what;
        EXPECT_TRUE(inventory().empty()) << c.what;
        EXPECT_TRUE(bar->events.empty()) << c.what;
        EXPECT_TRUE(soundsPlayed().empty()) << c.what;
    }
}

TEST_F(Bottles, TakenBottleIsGoneAtTheNextVisit) {
    setKey("b2", "0");
    enter(Json::array({with(kBottle, 300, 200, "boccettiB", {{"anim", "b2"}})}));
    EXPECT_TRUE(actors(kBottle).empty());
}

TEST_F(Bottles, WaitingMachineShowsTheBottlesIn) {
    setKey("macchinaBoccetti", 1);
    setKey("bb1", 0);
    setKey("bb2", 1);
    setKey("bb3", "0");
    // Places differ from slot numbers on purpose: slot 1 stands at place 3 yet shows "1", so in
    // this state the look follows `num`. Slot 4 shows "4" although no `bb4` key is set.
    enterMachine({3, 1, 4, 2});
    EXPECT_EQ(slot(1)->animation(), "1");
    EXPECT_EQ(slot(2)->animation(), "Animation 4");  // not yet in: the scene's look
    EXPECT_EQ(slot(3)->animation(), "3");
    EXPECT_EQ(slot(4)->animation(), "4");
}

// Once the machine has run, the looks come from the fixed order 3, 1, 4, 2, and no `bb` key is
// needed.
TEST_F(Bottles, MachineThatRanShowsTheFinalOrderByPlace) {
    setKey("macchinaBoccetti", 0);
    enterMachine({1, 2, 3, 4});
    EXPECT_EQ(slot(1)->animation(), "3");
    EXPECT_EQ(slot(2)->animation(), "1");
    EXPECT_EQ(slot(3)->animation(), "4");
    EXPECT_EQ(slot(4)->animation(), "2");
}

TEST_F(Bottles, EmptySlotTakesWhicheverBottleIsSelected) {
    setKey("macchinaBoccetti", 1);
    setKey("bb1", 0);
    setKey("bb2", 1);
    enterMachine();
    select("b2SEL");
    clickOn(slot(1));  // shows "1": takes nothing
    EXPECT_TRUE(bar->events.empty());
    select("chiaveSEL");
    clickOn(slot(2));  // not a bottle
    EXPECT_TRUE(bar->events.empty());
    select("b2SEL");
    // The bottle's number, not the slot's, decides the outcome: slot 3 takes "b2SEL", sets `bb2`
    // to 0 and shows "2".
    clickOn(slot(3));  // empty: takes bottle 2
    EXPECT_EQ(soundsPlayed(), std::vector<int>{467});
    EXPECT_EQ(objMap("bb2").number(), 0);
    EXPECT_EQ(slot(3)->animation(), "2");
    EXPECT_EQ(scriptAttr(slot(3), "boccettiSEQB", "TOremove").text(), "b2");
    EXPECT_EQ(bar->events, std::vector<std::string>{"remove:b2"});
}

TEST_F(Bottles, SidewaysStepsEndExactlyOneStepAway) {
    enterMachine();
    eng::Actor* s = slot(2);
    const double x0 = s->x();
    s->sendEvent("boccettiSEQB", "sx");
    EXPECT_TRUE(scriptAttr(s, "boccettiSEQB", "move").boolean());
    EXPECT_EQ(s->velocityX(), -18);
    advanceMs(400);
    // The comparison is exact because a step has to end on the pixel; a remainder would add up
    // over repeated steps.
    EXPECT_EQ(s->x(), x0 - 32);
    EXPECT_EQ(s->velocityX(), 0);
    EXPECT_FALSE(scriptAttr(s, "boccettiSEQB", "move").boolean());
    EXPECT_EQ(scriptAttr(s, "boccettiSEQB", "pos").number(), 1);
    EXPECT_EQ(scriptAttr(s, "boccettiSEQB", "xx").number(), x0 - 32);

    s->sendEvent("boccettiSEQB", "dx");
    // Each step is given time to finish before the next is sent. From place 1 at x0 - 32, two
    // steps right lead through x0 to place 3 at x0 + 32.
    advanceMs(400);
    s->sendEvent("boccettiSEQB", "dx");
    advanceMs(400);
    EXPECT_EQ(s->x(), x0 + 32);
    EXPECT_EQ(scriptAttr(s, "boccettiSEQB", "pos").number(), 3);
}

TEST_F(Bottles, TubeRunGrowsTheFlowers) {
    Json placed = Json::array(
        {with(kTube, 400, 100, "tuboB"), plain(kFlower, 500, 100), plain(kFlower, 560, 100)});
    enter(placed);
    // The flowers are hidden and shrunk here by hand, which gives the growth a known start of 0.2.
    for (eng::Actor* f : actors(kFlower)) {
        f->setOpacity(0);
        f->setScale(0.2, 0.2);
    }
    actor(kTube)->sendEvent("tuboB", "go");
    const double go = nowMs();
    EXPECT_EQ(objMap("fiore").number(), 1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{743});
    EXPECT_EQ(actor(kTube)->animation(), "1");
    runUntil(go + 2000);
    EXPECT_EQ(actor(kTube)->animation(), "0");
    // Opacity jumps from 0 to 1 at 3000 ms with no fade, so it is checked on both sides of that
    // moment.
    runUntilJustBefore(go + 3000);
    EXPECT_EQ(actors(kFlower)[0]->opacity(), 0);
    runUntil(go + 3000);
    EXPECT_EQ(actors(kFlower)[0]->opacity(), 1);
    runUntil(go + 3500);
    // Growth runs from 3000 to 4000 ms, so halfway the scale is 0.2 + 0.8 * 0.5 = 0.6. The
    // tolerance of 0.03 equals about 37 ms of growth.
    EXPECT_NEAR(actors(kFlower)[1]->scaleX(), 0.6, 0.03);
    // The extra 20 ms leaves room for the frame that completes the growth, after which the scale
    // must be exactly 1.
    runUntil(go + 4000 + 20);
    for (eng::Actor* f : actors(kFlower)) {
        EXPECT_EQ(f->scaleX(), 1);
        EXPECT_EQ(f->scaleY(), 1);
    }
}

}  // namespace
