// The sibling stains on fixture scenes: the look from `anim`, and in the lift the stains of
// type 348 that belong to another floor than `PIANO` removing themselves.
#include <gtest/gtest.h>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;

// Adds nothing to the kit's fixture; it only gives these tests a suite name.
class MacchieBStains : public MachinesFixture {};

TEST_F(MacchieBStains, InTheLiftStainsOfOtherFloorsRemoveThemselves) {
    struct Case {
        eng::Value piano;
        std::vector<bool> stays;  // stains at (401,100), (399,100), (400,100), (400,151), (400,150)
    };
    // Floor 1 removes stains with x above 400, floor 2 those with x below 400, floor 3 those with
    // y above 150. The limits are strict, so (400,100) and (400,150) stay on every floor. Floor 4
    // and an unset `PIANO` remove nothing.
    const std::vector<Case> cases = {
        {1, {false, true, true, true, true}},           {"2", {true, false, true, true, true}},
        {3, {true, true, true, false, true}},           {4, {true, true, true, true, true}},
        {eng::Value(), {true, true, true, true, true}},
    };
    const std::vector<std::pair<double, double>> places = {
        {401, 100}, {399, 100}, {400, 100}, {400, 151}, {400, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piano.text());
        // Must precede `enter`, which builds the scene and runs its first frame, by which time the
        // stains have to be gone.
        engine().game("PIANO") = c.piano;
        Json a = Json::array();
        for (size_t i = 0; i < places.size(); ++i)
            a.push_back(
                named(with(kStain, places[i].first, places[i].second, "macchieB", {{"anim", "b"}}),
                      "s" + std::to_string(i)));
        enter(a, Json::array(), "ascensore");
        for (size_t i = 0; i < places.size(); ++i) {
            // Gives null once the stain has removed itself, hence the guard before the look is
            // read.
            eng::Actor* s = placed("s" + std::to_string(i));
            EXPECT_EQ(s != nullptr, c.stays[i]) << i;
            if (s) {
                EXPECT_EQ(s->animation(), "b");
            }
        }
    }
}

// Removal needs both the scene name "ascensore" and type 348. At (500,100) on floor 1 a stain
// meets the position rule, so the first scene lacks only the name and `other` in the second only
// the type.
TEST_F(MacchieBStains, ElsewhereOrOfAnotherTypeAStainOnlyTakesItsLook) {
    engine().game("PIANO") = 1;
    enter(Json::array({named(with(kStain, 500, 100, "macchieB", {{"anim", "a"}}), "room"),
                       named(with(kOtherStain, 500, 100, "macchieB", {{"anim", "b"}}), "other")}));
    ASSERT_TRUE(placed("room"));
    EXPECT_EQ(placed("room")->animation(), "a");
    enter(
        Json::array({named(with(kOtherStain, 500, 100, "macchieB", {{"anim", "b"}}), "other"),
                     named(with(kStain, 500, 100, "macchieB", {{"anim", "missing"}}), "unknown")}),
        Json::array(), "ascensore");
    ASSERT_TRUE(placed("other"));
    EXPECT_EQ(placed("other")->animation(), "b");
    EXPECT_FALSE(placed("unknown"));  // floor 1, x above 400
}

}  // namespace
