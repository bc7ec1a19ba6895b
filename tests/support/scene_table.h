#pragma once
// The episode's scene table, row by row in its order, written here once as the game's data
// define it: the oracle the tests hold the registry's table, the scene files and the rooms'
// names in code to.
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct SceneRow {
    int id;
    std::string name;
    bool operator==(const SceneRow&) const = default;
};

inline const std::vector<SceneRow> kSceneTable = {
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

// The table as the engine holds it.
inline std::vector<std::pair<int, std::string>> sceneTablePairs() {
    std::vector<std::pair<int, std::string>> rows;
    for (const SceneRow& r : kSceneTable) rows.emplace_back(r.id, r.name);
    return rows;
}

}  // namespace testing_support
