// The scene table: its 29 rows, the progress reported while it fills, and lookups both ways.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "registry/my_assets.h"
#include "tests/support/game_fixture.h"

namespace {

// The order is part of the expectation and does not follow the ids: 66 comes first, and 45 stands
// between 108 and 109.
const std::vector<std::pair<int, std::string>> kRows = {
    {66, "fineCornice"},
    {10, "menu"},
    {85, "ufficioG"},
    {86, "puzzleScrivania"},
    {87, "puzzleArDei"},
    {88, "stanzaOmicidio1"},
    {89, "corridoio2"},
    {90, "salaMusica"},
    {92, "camino"},
    {93, "cucinaSCENE"},
    {94, "piatti"},
    {95, "stanzaTollard"},
    {96, "puzzleCORR2"},
    {97, "TicTacToe"},
    {98, "cantinaSecret"},
    {99, "specchioPUZZLE"},
    {100, "carteSCENE"},
    {102, "STARTtollard"},
    {103, "Piano"},
    {104, "jokeRoom"},
    {105, "introcasa"},
    {106, "cucinaINTRO"},
    {107, "stanzaOmicidioINTRO"},
    {108, "salaMusicaINTRO"},
    {45, "lingue"},
    {109, "fin"},
    {46, "creditR"},
    {48, "splash"},
    {63, "introCornice"},
};

// Fills the table on a bare engine, without starting the game, so the reports hold only those of
// the scenes.
TEST(SceneTable, FillsTheRowsInOrderReporting90To99) {
    testing_support::TempDir assets, data;
    plat::TestPlatform platform(assets.path(), data.path());
    eng::Engine engine(platform);
    registry::MyAssets registryObject(engine);
    registryObject.loadScenes();

    EXPECT_EQ(engine.sceneTable(), kRows);
    // One report per row, 90 plus the row's index from 0 divided by 3 and rounded down: index 3
    // gives 91 and index 28, the last, gives 99. So 99 appears only twice.
    const std::vector<int> expected = {90, 90, 90, 91, 91, 91, 92, 92, 92, 93, 93, 93, 94, 94, 94,
                                       95, 95, 95, 96, 96, 96, 97, 97, 97, 98, 98, 98, 99, 99};
    EXPECT_EQ(engine.progressReports(), expected);
}

class SceneTableInGame : public GameFixture {};

TEST_F(SceneTableInGame, ResolvesEveryRowBothWaysAndStartsInTheSplash) {
    for (const auto& [id, name] : kRows) {
        EXPECT_EQ(engine().sceneId(name), id) << name;
        EXPECT_EQ(engine().sceneName(id), name) << id;
    }
    EXPECT_EQ(engine().sceneId("stanzaOmicidio1"), 88);
    EXPECT_EQ(engine().sceneId("STARTtollard"), 102);
    EXPECT_EQ(engine().sceneId("splash"), 48);
    EXPECT_EQ(sceneId(), 48);
    EXPECT_EQ(sceneName(), "splash");
}

// Most of these differ from a real name only in case or a leading space: introCasa against
// introcasa, piano against Piano. A lookup that folded case or trimmed would find them.
TEST_F(SceneTableInGame, ComparesNamesExactlyAndHoldsNoSiblingIds) {
    for (const char* name : {"introCasa", "Splash", "startTollard", "piano", " menu", ""})
        EXPECT_FALSE(engine().sceneId(name).has_value()) << '"' << name << '"';
    // 101 falls in the gap between 100 and 102, so a lookup by range rather than by row would fail
    // here.
    for (int id : {21, 50, 51, 57, 58, 59, 61, 67, 69, 70, 74, 75, 76, 77, 81, 0, 101})
        EXPECT_FALSE(engine().sceneName(id).has_value()) << id;
    // A switch to an absent id is refused and the splash stays.
    EXPECT_FALSE(engine().switchScene(21, 0.2, 0.2));
    advanceFrames(2);
    EXPECT_EQ(sceneId(), 48);
}

}  // namespace
