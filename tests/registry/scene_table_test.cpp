// The scene table: its 29 rows, the progress reported while it fills, and lookups both ways.
#include "tests/support/scene_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/rooms.h"
#include "registry/my_assets.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::kSceneTable;

TEST(SceneTable, FillsTheRowsInOrderReporting90To99) {
    testing_support::TempDir assets, data;
    plat::RecordingPlatform platform(assets.path(), data.path());
    eng::Engine engine(platform);
    registry::MyAssets registryObject(engine);
    registryObject.loadScenes();

    EXPECT_EQ(engine.sceneTable(), testing_support::sceneTablePairs());
    const std::vector<int> expected = {90, 90, 90, 91, 91, 91, 92, 92, 92, 93, 93, 93, 94, 94, 94,
                                       95, 95, 95, 96, 96, 96, 97, 97, 97, 98, 98, 98, 99, 99};
    EXPECT_EQ(engine.progressReports(), expected);
}

class SceneTableInGame : public GameFixture {};

TEST_F(SceneTableInGame, ResolvesEveryRowBothWaysAndStartsInTheSplash) {
    for (const auto& [id, name] : kSceneTable) {
        EXPECT_EQ(engine().sceneId(name), id) << name;
        EXPECT_EQ(engine().sceneName(id), name) << id;
    }
    EXPECT_EQ(engine().sceneId("stanzaOmicidio1"), 88);
    EXPECT_EQ(engine().sceneId("STARTtollard"), 102);
    EXPECT_EQ(engine().sceneId("splash"), 48);
    EXPECT_EQ(sceneId(), 48);
    EXPECT_EQ(sceneName(), "splash");
}

TEST_F(SceneTableInGame, ComparesNamesExactlyAndHoldsNoSiblingIds) {
    for (const char* name : {"introCasa", "Splash", "startTollard", "piano", " menu", ""})
        EXPECT_FALSE(engine().sceneId(name).has_value()) << '"' << name << '"';
    for (int id : {21, 50, 51, 57, 58, 59, 61, 67, 69, 70, 74, 75, 76, 77, 81, 0, 101})
        EXPECT_FALSE(engine().sceneName(id).has_value()) << id;
    // A switch to an absent id is refused and the splash stays.
    EXPECT_FALSE(engine().switcher().switchScene(21, 0.2, 0.2));
    advanceFrames(2);
    EXPECT_EQ(sceneId(), 48);
}

// The rooms the scripts switch to by id carry the ids and names of the registry's table, in its
// order, every row once.
TEST(SceneTable, TheRoomsInCodeAreTheRegistrysRows) {
    testing_support::TempDir assets, data;
    plat::RecordingPlatform platform(assets.path(), data.path());
    eng::Engine engine(platform);
    registry::MyAssets(engine).loadScenes();
    std::vector<std::pair<int, std::string>> rooms;
    for (const auto& [id, name] : core::room::kNamed) rooms.emplace_back(id, std::string(name));
    EXPECT_EQ(rooms, engine.sceneTable());
}

}  // namespace
