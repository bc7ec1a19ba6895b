// The inventory bar: its start, the slot layout, scrolling by the two bar arrows, rebuilding
// and removing used items, and the selection reset sent by a closing close-up.
#include <gtest/gtest.h>

#include <cmath>

#include "core/item_use.h"
#include "inventory_fixture.h"

namespace {

constexpr int kScrollSound = 380;
constexpr int kInventorySound = 184;
constexpr int kLeftArrow = 62, kRightArrow = 64;

std::vector<std::string> keys(int n) {
    static const char* all[] = {"chiave",   "Q1",         "Q2",         "Q3",
                                "Q4",       "med1",       "med2",       "soldatino",
                                "mandrake", "piedePorco", "mazzoCarte", "medCAM1"};
    return std::vector<std::string>(all, all + n);
}

// Where item i stands at scroll offset k: eight places from 80 to 640, the rest off the stage
// on either side, never at 0 or 720.
double expectedX(int i, int k) {
    int p = i - k;
    if (p < 0) return 80.0 * p;
    if (p <= 7) return 80.0 * (p + 1);
    return 80.0 * (p + 2);
}

class InventoryBar : public InventoryFixture {};

TEST_F(InventoryBar, StartCreatesButtonPointerArrowsThenSlotsAndClearsTheSelection) {
    engine().attributes().set("SELEZ", "mandrakeSEL");
    enterRoom({"chiave", "Q1"});
    std::vector<std::pair<int, std::pair<double, double>>> made;
    for (const eng::ActorRef& r : scene()->actors())
        if (r->typeId() != 70 && r->group() != 7) made.push_back({r->typeId(), {r->x(), r->y()}});
    std::vector<std::pair<int, std::pair<double, double>>> want = {
        {499, {30, 5}},  {185, {6, 6}},    {64, {732, 418}},
        {62, {43, 418}}, {182, {80, 392}}, {182, {160, 392}}};
    EXPECT_EQ(made, want);
    for (const eng::ActorRef& r : scene()->actors()) {
        if (r->typeId() != 70) {
            EXPECT_EQ(r->layer(), scene()->frontLayer()) << r->typeName();
        }
    }
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_EQ(slots()[0]->animation(), "chiave");
    EXPECT_EQ(slots()[1]->animation(), "Q1");
    EXPECT_EQ(soundCount(kInventorySound), 0u) << "laying out at the start is silent";
}

// Every offset the arrows reach, forwards then back, with the sound only when a step is taken.
TEST_F(InventoryBar, SlotPositionsAtEveryScrollOffset) {
    for (int n : {0, 8, 9, 12}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        enterRoom(keys(n), "room" + std::to_string(n), kRoom + n);
        const int maxOffset = n > 8 ? n - 8 : 0;
        auto check = [&](int k) {
            SCOPED_TRACE("offset " + std::to_string(k));
            auto s = slots();
            ASSERT_EQ(int(s.size()), n);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(s[size_t(i)]->x(), expectedX(i, k)) << "item " << i;
                EXPECT_EQ(s[size_t(i)]->y(), 392);
                EXPECT_NE(s[size_t(i)]->x(), 0);
                EXPECT_NE(s[size_t(i)]->x(), 720);
            }
            EXPECT_EQ(invB("sxn").number(), k);
            EXPECT_EQ(invB("dxn").number(), n - 8 - k);
        };
        check(0);
        for (int k = 1; k <= maxOffset; ++k) {
            forgetSounds();
            clickActor(kRightArrow);
            EXPECT_EQ(soundsPlayed(), std::vector<int>{kScrollSound});
            check(k);
        }
        forgetSounds();
        clickActor(kRightArrow);  // at the end: nothing
        EXPECT_TRUE(soundsPlayed().empty());
        check(maxOffset);
        for (int k = maxOffset - 1; k >= 0; --k) {
            forgetSounds();
            clickActor(kLeftArrow);
            EXPECT_EQ(soundsPlayed(), std::vector<int>{kScrollSound});
            check(k);
        }
        forgetSounds();
        clickActor(kLeftArrow);  // at the start: nothing
        EXPECT_TRUE(soundsPlayed().empty());
        check(0);
    }
}

TEST_F(InventoryBar, ArrowsScrollWhateverIsSelected) {
    enterRoom(keys(9));
    for (const char* selection : {"POPUP", "TEXT", "chiaveSEL"}) {
        engine().attributes().set("SELEZ", selection);
        clickActor(kRightArrow);
        EXPECT_EQ(invB("sxn").number(), 1) << selection;
        clickActor(kLeftArrow);
        EXPECT_EQ(invB("sxn").number(), 0) << selection;
    }
}

// A pick-up while the bar is scrolled: the new item joins at the end and the bar starts over.
TEST_F(InventoryBar, GivingAnItemWhileScrolledShowsTheFirstEightAgain) {
    enterRoom(keys(11));
    clickActor(kRightArrow);
    clickActor(kRightArrow);
    ASSERT_EQ(slots()[0]->x(), -160);
    forgetSounds();
    inventory()->push_back("chiaveCucina");
    sendInvB("refresh");
    ASSERT_EQ(slots().size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(slots()[size_t(i)]->x(), expectedX(i, 0)) << i;
    EXPECT_EQ(slots().back()->animation(), "chiaveCucina");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kInventorySound});
    EXPECT_EQ(invB("dxn").number(), 4);
    for (int k = 1; k <= 4; ++k) clickActor(kRightArrow);
    EXPECT_EQ(slots().back()->x(), 640) << "the new item is reachable";
}

TEST_F(InventoryBar, RemoveDropsEveryCopyInPlaceAndClearsTheSelection) {
    struct Case {
        std::vector<std::string> before;
        std::string key;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{"Q1", "chiave", "Q2", "chiave", "Q3"}, "chiave", {"Q1", "Q2", "Q3"}},
        {{"chiave"}, "chiave", {}},
        {{"Q1", "Q2"}, "mandrake", {"Q1", "Q2"}},  // not held: only the selection and the bar
        {{}, "Q1", {}},
    };
    int id = kRoom;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        enterRoom(c.before, "room" + std::to_string(id), id);
        ++id;
        EXPECT_EQ(slots().size(), c.before.size()) << "one slot per entry, copies included";
        eng::ListPtr list = inventory();
        engine().attributes().set("SELEZ", "Q2SEL");
        forgetSounds();
        core::removeFromInventory(*scene(), c.key);
        EXPECT_EQ(inventory(), list) << "the same list object";
        EXPECT_EQ(held(), c.after);
        EXPECT_EQ(attr("SELEZ").text(), "z");
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kInventorySound});
        ASSERT_EQ(slots().size(), c.after.size());
        for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(slots()[i]->animation(), c.after[i]);
        EXPECT_TRUE(invB("INVcopy").list()->empty());
        EXPECT_EQ(invB("TOremove").text(), c.key)
            << "remove leaves the key where the caller put it";
    }
}

TEST_F(InventoryBar, RemoveWhileScrolledStartsTheBarOver) {
    enterRoom(keys(12));
    clickActor(kRightArrow);
    clickActor(kRightArrow);
    core::removeFromInventory(*scene(), "Q2");
    ASSERT_EQ(slots().size(), 11u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(slots()[size_t(i)]->x(), expectedX(i, 0)) << i;
    EXPECT_EQ(invB("sxn").number(), 0);
    EXPECT_EQ(invB("dxn").number(), 3);
}

// A closing close-up sends SELEZ: 100 ms later nothing is selected and the arrows are back,
// whatever was selected in between.
TEST_F(InventoryBar, SelectionResetComesOneHundredMillisecondsLater) {
    enterRoom({"chiave", "Q1"});
    eng::Actor* arrow = actor("DX");
    ASSERT_NE(arrow, nullptr);
    advanceFrames(1);
    sendInvB("SELEZ");
    engine().attributes().set("SELEZ", "Q1SEL");
    slotOf("Q1")->setAttribute("INVpicsB", "SELEZ", true);
    arrow->setOpacity(0.1);
    runFor(90);
    EXPECT_EQ(attr("SELEZ").text(), "Q1SEL");
    EXPECT_EQ(arrow->opacity(), 0.1);
    runFor(10);
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_EQ(arrow->opacity(), 1);
    EXPECT_TRUE(framedSlots().empty());
}

TEST_F(InventoryBar, PendingResetsStack) {
    enterRoom({"chiave"});
    advanceFrames(1);
    sendInvB("SELEZ");
    runFor(50);
    sendInvB("SELEZ");
    runFor(55);
    ASSERT_EQ(attr("SELEZ").text(), "z");
    engine().attributes().set("SELEZ", "chiaveSEL");  // selected between the two resets
    runFor(50);
    EXPECT_EQ(attr("SELEZ").text(), "z");
}

// The sibling episode pellovin's room "stanza": with its five relics placed the list goes and
// a way on opens. This episode's rooms never bear that name.
TEST_F(InventoryBar, StanzaBranchUsesUpTheListOnlyWithEveryRelicPlaced) {
    struct Case {
        const char* scene;
        int libro;
        bool branch;
    };
    const Case cases[] = {{"stanza", 0, true}, {"stanza", 1, false}, {"STARTtollard", 0, false}};
    int id = kRoom;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " libro " + std::to_string(c.libro));
        eng::Value map = eng::Value::newMap();
        for (const char* k : {"cervello", "foglia", "cuore", "rubino"}) map.map()->set(k, 0);
        map.map()->set("libro", c.libro);
        engine().attributes().set("objMap", map);
        forgetSounds();
        enterRoom({"lista", "chiave"}, c.scene, id++);
        // The room places one right arrow; the branch adds a second (which places itself).
        EXPECT_EQ(actors(70).size(), c.branch ? 2u : 1u);
        const std::vector<std::string> left = c.branch
                                                  ? std::vector<std::string>{"chiave"}
                                                  : std::vector<std::string>{"lista", "chiave"};
        EXPECT_EQ(held(), left);
        EXPECT_EQ(soundCount(kInventorySound), c.branch ? 1u : 0u);
        EXPECT_EQ(attr("SELEZ").text(), "z");
    }
}

// In the episode retornel one scene start in five schedules a scratch 3 to 10 s later; this
// episode never does.
TEST_F(InventoryBar, ScratchSoundOnlyInRetornel) {
    for (const char* ep : {"retornel", "tollard"}) {
        engine().attributes().set("quenmar", ep);
        addScene(kRoom, "room", roomJson());
        int scenesWithScratch = 0;
        for (std::uint64_t s = 1; s <= 40; ++s) {
            engine().seed(s);
            forgetSounds();
            goTo(kRoom);
            const double start = nowMs();
            std::vector<std::pair<double, int>> scratches;  // (ms after the start, sound id)
            for (int f = 0; f < 65 * 11; ++f) {
                size_t before = soundsPlayed().size();
                advanceFrames(1);
                auto ids = soundsPlayed();
                for (size_t i = before; i < ids.size(); ++i)
                    if (ids[i] >= 858 && ids[i] <= 860)
                        scratches.push_back({nowMs() - start, ids[i]});
            }
            if (scratches.empty()) continue;
            ++scenesWithScratch;
            ASSERT_EQ(scratches.size(), 1u) << "seed " << s;
            auto [ms, id] = scratches[0];
            EXPECT_GE(ms, 3000);
            EXPECT_LT(ms, 10016);
            EXPECT_LT(std::fmod(ms, 1000.0), 16) << "a whole number of seconds after the start";
            EXPECT_EQ(id, 857 + int(invB("gratto").number()));
        }
        if (std::string(ep) == "tollard") {
            EXPECT_EQ(scenesWithScratch, 0);
        } else {
            EXPECT_GT(scenesWithScratch, 0);
            EXPECT_LT(scenesWithScratch, 20);
        }
    }
}

}  // namespace
