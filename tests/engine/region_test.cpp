// Regions of a scene: polygons by the even-odd rule, boxes half-open, and press listeners on
// them.
#include <gtest/gtest.h>

#include "engine/scene_data.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

// Wraps the bare region array in a minimal scene object and parses that. A parse error fails the
// calling test but doesn't stop it, so callers check the region count before they index the
// result.
std::vector<eng::RegionData> parseRegions(const std::string& regionsJson) {
    std::vector<std::string> errors;
    auto data = eng::SceneData::parse("{\"regions\": " + regionsJson + "}", "regions.json", errors);
    // The message operand is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return data.regions;
}

struct HitCase {
    double x, y;
    bool inside;
};

TEST(Regions, BoxIsHalfOpen) {
    // The box is x, y, width, height, so it covers 10 <= x < 40 and 20 <= y < 60: (39.99, 59.99)
    // is in, while x = 40 or y = 60 is out.
    auto r = parseRegions(R"([{"box": [10, 20, 30, 40]}])");
    ASSERT_EQ(r.size(), 1u);
    const HitCase cases[] = {
        {10, 20, true},  {25, 40, true},    {39.99, 59.99, true}, {40, 30, false},
        {30, 60, false}, {9.99, 30, false}, {20, 19.99, false},   {10, 59, true},
        {39, 20, true},  {40, 60, false},
    };
    for (const auto& c : cases) EXPECT_EQ(r[0].contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

// A polygon drawn as a rectangle answers exactly as the box of the same place, edges
// included, in either winding.
TEST(Regions, RectanglePolygonMatchesTheBoxOnEveryEdge) {
    auto r = parseRegions(R"([
        {"box": [0, 0, 10, 10]},
        {"polygon": [[0, 0], [10, 0], [10, 10], [0, 10]]},
        {"polygon": [[0, 10], [10, 10], [10, 0], [0, 0]]}])");
    ASSERT_EQ(r.size(), 3u);
    // The samples fall on both edges, just inside the far one, and beyond each side.
    for (double x : {-1.0, 0.0, 0.5, 5.0, 9.99, 10.0, 11.0})
        for (double y : {-1.0, 0.0, 0.5, 5.0, 9.99, 10.0, 11.0}) {
            EXPECT_EQ(r[1].contains(x, y), r[0].contains(x, y)) << x << "," << y;
            EXPECT_EQ(r[2].contains(x, y), r[0].contains(x, y)) << x << "," << y << " (reversed)";
        }
}

TEST(Regions, PolygonHitTable) {
    // The triangle's slanted edge is x + y = 20, so (10, 10) lies exactly on it and counts as
    // outside. For the star's centre (50, 45), a ray to the right crosses edges at about x = 64.5
    // and x = 83.2; two crossings are even, hence outside. From (10, 37) it crosses three, hence
    // inside.
    auto r = parseRegions(R"([
        {"polygon": [[0, 0], [20, 0], [0, 20]]},
        {"polygon": [[50, 0], [79, 90], [2, 35], [97, 35], [21, 90]]},
        {"polygon": [[0, 0], [30, 0], [30, 10], [10, 10], [10, 30], [0, 30]]}])");
    ASSERT_EQ(r.size(), 3u);
    const struct {
        int region;
        HitCase hit;
        const char* what;
    } cases[] = {
        {0, {5, 5, true}, "triangle inside"},
        {0, {15, 15, false}, "beyond the slanted edge"},
        {0, {0, 5, true}, "on the left edge"},
        {0, {5, 0, true}, "on the top edge"},
        {0, {10, 10, false}, "on the slanted edge"},
        {0, {-0.01, 5, false}, "just left of it"},
        {1, {50, 45, false}, "star centre: crossed twice, outside by even-odd"},
        {1, {50, 10, true}, "star tip"},
        {1, {10, 37, true}, "star left arm"},
        {1, {50, 95, false}, "below the star"},
        {2, {5, 25, true}, "L stem"},
        {2, {25, 5, true}, "L foot"},
        {2, {20, 20, false}, "L notch"},
        {2, {10, 20, false}, "on the notch's vertical edge"},
        {2, {5, 10, true}, "inner corner line, inside the stem"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r[size_t(c.region)].contains(c.hit.x, c.hit.y), c.hit.inside) << c.what;
}

using RegionPress = EngineTest;

TEST_F(RegionPress, ListenersHearPressesInsideTheirRegion) {
    behaviour("rooms", [this](TestScript& s) {
        s.onRegion(0, [this](int st) { log.push_back("zero " + std::to_string(st)); });
        s.onRegion(1, [this](int st) { log.push_back("one " + std::to_string(st)); });
        s.onRegion(5,
                   [this](int st) { log.push_back("none " + std::to_string(st)); });  // no region 5
    });
    start(1, R"({"behaviours": [{"name": "rooms"}],
                 "regions": [{"box": [1, 2]}, {"polygon": [[100, 100], [200, 100], [150, 200]]}]})");
    EXPECT_TRUE(traced("regions[0]"));  // a malformed region keeps its index
    // Only this click lands in the triangle, and it alone yields both log entries, states 3 and 5.
    click(150, 120);
    // Inside the triangle's bounding box but outside its edges: at y = 190 the triangle spans only
    // x = 145 to 155.
    click(110, 190);
    click(0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"one 3", "one 5"}));
}

}  // namespace
}  // namespace engine_tests
