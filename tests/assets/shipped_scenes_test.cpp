// Every shipped scene file, built on the real game: an unknown behaviour, attribute or actor
// type in the data silently drops a script, a value or an actor, and the scene still starts, so
// only a report shows it. Each scene of the table is entered and run for a second (long enough
// for the scripts' own creations at start), and any such report fails it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace {

// The scene table's ids, in its order.
const int kSceneIds[] = {66, 10,  85,  86,  87,  88,  89,  90,  92,  93, 94,  95, 96, 97, 98,
                         99, 100, 102, 103, 104, 105, 106, 107, 108, 45, 109, 46, 48, 63};

// Trace lines that report a name the data or a script gave and nothing answers to.
bool reportsUnknownName(const std::string& line) {
    return line.find("unknown") != std::string::npos ||
           line.find("has no attribute") != std::string::npos ||
           line.find("does not carry") != std::string::npos;
}

class ShippedScene : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedScene, BuildsWithNoReportOfAnUnknownName) {
    const int id = GetParam();
    ASSERT_TRUE(engine().sceneName(id)) << "scene " << id << " is not in the scene table";
    // Start-up is the registry's business; only what this scene's build adds counts here.
    const size_t errorsBefore = engine().tracer().dataErrors().size();
    const size_t tracesBefore = traces().size();

    goTo(id);
    advanceMs(1000);

    std::vector<std::string> reports(engine().tracer().dataErrors().begin() + long(errorsBefore),
                                     engine().tracer().dataErrors().end());
    for (size_t i = tracesBefore; i < traces().size(); ++i)
        if (reportsUnknownName(traces()[i])) reports.push_back(traces()[i]);
    std::string all;
    for (const auto& r : reports) all.append("\n  ").append(r);
    EXPECT_TRUE(reports.empty()) << "scene " << id << " (" << *engine().sceneName(id)
                                 << "):" << all;
}

INSTANTIATE_TEST_SUITE_P(EveryRowOfTheTable, ShippedScene, ::testing::ValuesIn(kSceneIds),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string("scene_").append(std::to_string(info.param));
                         });

// The start-up itself (resource data, the splash it enters) reports nothing either.
class ShippedStartUp : public GameFixture {};

TEST_F(ShippedStartUp, ReportsNoDataFault) {
    std::string all;
    for (const auto& e : engine().tracer().dataErrors()) all.append("\n  ").append(e);
    EXPECT_TRUE(engine().tracer().dataErrors().empty()) << all;
}

}  // namespace
