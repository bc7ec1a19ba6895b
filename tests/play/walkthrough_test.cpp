// The whole episode, played by the swingmere binary from tests/play/walkthrough.script on a
// fresh data folder with the device language EN, by presses and waits only: from the splash
// through the intro, every room, puzzle and door, the two games against the boy and the ending
// to the closing frame and back to the menu. The script numbers its dumps D1, D2, ...; the
// tables below name them so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/script_run_suite.h"

namespace {

using Json = nlohmann::json;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// "D12" or "D12 what", as the script names its dumps (appended: GCC 12's -Wrestrict misreads
// "D" + std::to_string(n) in optimised builds).
std::string label(int dump, const char* what = nullptr) {
    std::string out = "D";
    out += std::to_string(dump);
    if (what) {
        out += ' ';
        out += what;
    }
    return out;
}

constexpr size_t kDumps = 93;
constexpr int kMostGames = 20;  // the tic-tac-toe games the script offers the father

// The suite name ends in "Slow": CTest labels its tests "slow", and the sanitizer pass leaves them
// out.
class EpisodeWalkthroughSlow : public testing_support::ScriptRunSuite<EpisodeWalkthroughSlow> {
  public:
    static constexpr const char* kScript = "walkthrough.script";
    static constexpr const char* kArgs = "--lang en";
    static constexpr size_t kLines = kDumps + 1;

  protected:
    // Dump Dn of the script.
    static const Json& at(int n) { return dumps.at(size_t(n - 1)); }
    static const Json& objMap(int n) { return at(n)["attributes"]["objMap"]; }
    static std::vector<Json> actors(int n, const std::string& name) {
        std::vector<Json> out;
        for (const Json& a : at(n)["actors"])
            if (a["name"] == name) out.push_back(a);
        return out;
    }
    static std::vector<int> sounds(int n) { return at(n)["sounds"].get<std::vector<int>>(); }

    // Every scene start of the run, as "id name".
    static std::vector<std::string> sceneStarts() {
        std::vector<std::string> out;
        for (const Json& d : dumps)
            for (const Json& t : d["trace"]) {
                const std::string line = t;
                if (line.rfind("scene start: ", 0) == 0) out.push_back(line.substr(13));
            }
        return out;
    }
};

TEST_F(EpisodeWalkthroughSlow, PlaysThroughWithoutAnErrorInEnglish) {
    for (const Json& d : dumps) {
        for (const Json& t : d["trace"])
            EXPECT_EQ(t.get<std::string>().rfind("uncaught error", 0), std::string::npos) << t;
        EXPECT_EQ(d["attributes"]["LENGUAGE"], "EN");
    }
    EXPECT_FALSE(at(1)["attributes"].contains("LOCtollard")) << "a fresh data folder";
    for (int n = 3; n <= int(kDumps); ++n) EXPECT_EQ(at(n)["attributes"]["quenmar"], "tollard");
}

TEST_F(EpisodeWalkthroughSlow, TheScenesFollowTheSolutionPath) {
    // Each lost or drawn game of tic-tac-toe adds a return to the boy's room and a new game.
    std::vector<std::string> started = sceneStarts();
    int games = 0;
    for (const std::string& s : started) games += s == "97 TicTacToe";
    EXPECT_GE(games, 1);
    EXPECT_LE(games, kMostGames);
    for (size_t i = 0; i + 2 < started.size();) {
        if (started[i] == "97 TicTacToe" && started[i + 1] == "95 stanzaTollard" &&
            started[i + 2] == "97 TicTacToe")
            started.erase(started.begin() + long(i), started.begin() + long(i) + 2);
        else
            ++i;
    }
    EXPECT_EQ(
        started,
        (std::vector<std::string>{
            "48 splash", "10 menu", "63 introCornice", "105 introcasa", "107 stanzaOmicidioINTRO",
            "106 cucinaINTRO", "108 salaMusicaINTRO", "102 STARTtollard",
            // the corridor's tiles
            "89 corridoio2", "96 puzzleCORR2", "89 corridoio2",
            // the office's painting and cabinet, the kitchen's plates, the office desk's dials
            "102 STARTtollard", "85 ufficioG", "102 STARTtollard", "89 corridoio2",
            "93 cucinaSCENE", "94 piatti", "93 cucinaSCENE", "89 corridoio2", "102 STARTtollard",
            "85 ufficioG", "86 puzzleScrivania", "85 ufficioG",
            // the code cubes, the moose, tic-tac-toe and the letter lock
            "102 STARTtollard", "89 corridoio2", "90 salaMusica", "89 corridoio2", "93 cucinaSCENE",
            "95 stanzaTollard", "97 TicTacToe", "95 stanzaTollard", "104 jokeRoom",
            "95 stanzaTollard",
            // the gods' cards, the murder room, the first soldier, the piano
            "93 cucinaSCENE", "89 corridoio2", "102 STARTtollard", "85 ufficioG", "87 puzzleArDei",
            "85 ufficioG", "102 STARTtollard", "88 stanzaOmicidio1", "102 STARTtollard",
            "89 corridoio2", "93 cucinaSCENE", "95 stanzaTollard", "93 cucinaSCENE",
            "89 corridoio2", "90 salaMusica", "103 Piano", "90 salaMusica",
            // the manhole and the second soldier, the fireplace, the cellar's hook
            "89 corridoio2", "93 cucinaSCENE", "95 stanzaTollard", "93 cucinaSCENE",
            "89 corridoio2", "90 salaMusica", "92 camino", "90 salaMusica", "98 cantinaSecret",
            // the music-room hatch, the last piece, the mandrakes, the sliders, the deck
            "90 salaMusica", "89 corridoio2", "93 cucinaSCENE", "95 stanzaTollard",
            "93 cucinaSCENE", "89 corridoio2", "90 salaMusica", "98 cantinaSecret",
            "99 specchioPUZZLE", "98 cantinaSecret", "90 salaMusica",
            // the card game, the ending, fin, the closing frame, the menu
            "100 carteSCENE", "90 salaMusica", "109 fin", "66 fineCornice", "10 menu"}));
}

TEST_F(EpisodeWalkthroughSlow, EachMilestoneIsDumpedInItsScene) {
    struct Row {
        int dump;
        const char* scene;
        const char* selez;
    };
    const Row rows[] = {
        {1, "splash", "z"},
        {2, "menu", "z"},
        {3, "introCornice", "z"},
        {5, "introcasa", "TEXT"},
        {6, "stanzaOmicidioINTRO", "z"},
        {7, "cucinaINTRO", "TEXT"},
        {8, "salaMusicaINTRO", "TEXT"},
        {9, "STARTtollard", "z"},
        {12, "puzzleCORR2", "z"},
        {18, "ufficioG", "POPUP"},
        {22, "piatti", "z"},
        {24, "cucinaSCENE", "POPUP"},
        {27, "puzzleScrivania", "z"},
        {29, "ufficioG", "POPUP"},
        {31, "corridoio2", "z"},
        {33, "salaMusica", "z"},
        {37, "stanzaTollard", "z"},
        {39, "stanzaTollard", "TEXT"},
        {40, "TicTacToe", "TEXT"},
        {41, "stanzaTollard", "POPUP"},
        {42, "stanzaTollard", "z"},
        {43, "jokeRoom", "z"},
        {47, "puzzleArDei", "z"},
        {51, "stanzaOmicidio1", "z"},
        {55, "stanzaTollard", "TEXT"},
        {56, "stanzaTollard", "POPUP"},
        {57, "Piano", "z"},
        {62, "stanzaTollard", "TEXT"},
        {63, "stanzaTollard", "z"},
        {64, "camino", "z"},
        {67, "cantinaSecret", "z"},
        {76, "specchioPUZZLE", "z"},
        {82, "salaMusica", "TEXT"},
        {84, "carteSCENE", "TEXT"},
        {87, "salaMusica", "TEXT"},
        {91, "fin", "z"},
        {92, "fineCornice", "z"},
        {93, "menu", "TEXT"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(label(r.dump));
        EXPECT_EQ(at(r.dump)["scene"]["name"], r.scene);
        EXPECT_EQ(at(r.dump)["attributes"]["SELEZ"], r.selez);
    }
    // Every room autosaves as the place to continue; close-ups too, tic-tac-toe never.
    EXPECT_EQ(at(9)["attributes"]["LOCtollard"], "STARTtollard");
    EXPECT_EQ(at(12)["attributes"]["LOCtollard"], "puzzleCORR2");
    EXPECT_EQ(at(40)["attributes"]["LOCtollard"], "stanzaTollard");
    EXPECT_EQ(at(84)["attributes"]["LOCtollard"], "carteSCENE");
}

TEST_F(EpisodeWalkthroughSlow, EachStepLeavesItsProgressKeys) {
    struct Row {
        int dump;
        const char* key;
        Json value;
    };
    const Row rows[] = {
        // the new-game table as the title card starts
        {3, "load", 1},
        {3, "tollard", 8},
        {3, "cartegame", 3},
        {3, "portaufficioG", "c"},
        {3, "puzScrivania", 2},
        {3, "specchio", 2},
        {3, "quadroCUBI", 4},
        {3, "scivaniaG", 1},
        {9, "scarared", 1},
        {10, "scarared", 0},
        {11, "chiaveNasc", 0},
        {13, "PUZcorr2SPORT", 1},
        {14, "PUZcorr2SPORT", 0},
        {15, "occhioAlce", 0},
        {16, "portaufficioG", "a"},
        {17, "QuadroUfficio", 0},
        {19, "anteComo", 0},
        {20, "chiaveCucina", 0},
        {20, "Q1", 0},
        {21, "portacucinaSCENE", "a"},
        {22, "coltelloCucina", 0},
        {22, "Q4", 0},
        {23, "portelloCucina", 1},
        {24, "portelloCucina", 0},
        {24, "fogliettoCucina", 0},
        {28, "puzScrivania", 1},
        {29, "puzScrivania", 0},
        {29, "medCAM1", 0},
        {29, "bigliettoPORTA", 0},
        {31, "cubecode", 1},
        {32, "cubecode", 0},
        {32, "portasalaMusica", "a"},
        {34, "alce", 0},
        {35, "chiavetta", 0},
        {36, "portastanzaTollard", "a"},
        {38, "quadroCUBI", "2"},
        {39, "tollard", 7},
        {41, "tollard", 3},
        {43, "scivaniaG", 1},
        {45, "scivaniaG", 2},
        {46, "scivaniaG", 0},
        {48, "sportDEI", 1},
        {49, "sportDEI", 0},
        {50, "chiave", 0},
        {50, "Q2", 0},
        {51, "portastanzaOmicidio1", "a"},
        {52, "soldatino", 0},
        {52, "armadioAP", 0},
        {55, "tollard", 2},
        {55, "quadroCUBI", "1"},
        {58, "pianoforte", 1},
        {59, "pianoforte", 0},
        {60, "mandrake", 0},
        {60, "piedePorco", 0},
        {61, "tombino", 0},
        {62, "soldatino2", 0},
        {62, "tollard", 1},
        {64, "medagliaCamino", 3},
        {65, "medagliaCamino", 0},
        {68, "gancio", 1},
        {69, "gancio", 0},
        {71, "med1", 0},
        {72, "sportelloSalaMusica", 1},
        {73, "sportelloSalaMusica", 0},
        {74, "Q3", 0},
        {74, "quadroCUBI", "0"},
        {75, "sportSpecchio", 0},
        {77, "specchio", 1},
        {78, "specchio", 0},
        {80, "mazzoCarte", 0},
        {82, "tollard", 1},
        {83, "tollard", -1},
        {84, "cartegame", 3},
        {85, "cartegame", 1},
        {86, "cartegame", -1},
        {87, "tollard", -3},
        {87, "cartegame", -1},
        {88, "cartegame", -3},
        {89, "tollard", -4},
        // the shot tap saved -5 and went on at -4; the menu's load brings the save back
        {90, "tollard", -4},
        {92, "tollard", -4},
        {93, "tollard", -5},
        {93, "cartegame", -3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(label(r.dump, r.key));
        ASSERT_TRUE(objMap(r.dump).contains(r.key));
        EXPECT_EQ(objMap(r.dump)[r.key], r.value);
    }
}

TEST_F(EpisodeWalkthroughSlow, TheInventoryFollowsEveryPickUpGiftAndUse) {
    using Items = std::vector<std::string>;
    struct Row {
        int dump;
        Items items;
    };
    const Row rows[] = {
        {3, {}},
        {10, {"scarared"}},
        {15, {"scarared", "chiaveNasc", "occhioAlce"}},
        {17, {"chiaveNasc", "occhioAlce"}},          // the beetle on the painting
        {20, {"occhioAlce", "chiaveCucina", "Q1"}},  // the hidden key in the cabinet
        {21, {"occhioAlce", "Q1"}},
        {24, {"occhioAlce", "Q1", "coltelloCucina", "Q4", "fogliettoCucina"}},
        {28, {"occhioAlce", "Q1", "coltelloCucina", "Q4"}},  // the note used by the dials
        {29, {"occhioAlce", "Q1", "coltelloCucina", "Q4", "medCAM1", "bigliettoPORTA"}},
        {32, {"occhioAlce", "Q1", "coltelloCucina", "Q4", "medCAM1"}},  // used by the cubes
        {35, {"Q1", "coltelloCucina", "Q4", "medCAM1", "chiavetta"}},
        {38, {"coltelloCucina", "medCAM1"}},
        {41, {"coltelloCucina", "medCAM1", "indizioDEI"}},
        {46, {"coltelloCucina", "medCAM1", "indizioDEI", "med2"}},
        {50, {"coltelloCucina", "medCAM1", "med2", "chiave", "Q2"}},
        {52, {"coltelloCucina", "medCAM1", "med2", "Q2", "soldatino"}},
        {56, {"coltelloCucina", "medCAM1", "med2", "seqPiano"}},
        {60, {"coltelloCucina", "medCAM1", "med2", "mandrake", "piedePorco"}},
        {63, {"coltelloCucina", "medCAM1", "med2", "mandrake", "medCAM2"}},
        {65, {"coltelloCucina", "med2", "mandrake"}},
        {71, {"med2", "med1"}},
        {73, {}},
        {80, {"mazzoCarte"}},
        {83, {}},
        {93, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(label(r.dump));
        EXPECT_EQ(at(r.dump)["attributes"]["inventariotollard"].get<Items>(), r.items);
    }
    // The piano clue is owed from the first soldier's hand-over until it comes 4 s later; no
    // other gift is ever left owed.
    EXPECT_EQ(at(55)["attributes"]["pendingGifts"].get<Items>(), Items{"seqPiano"});
    for (int n = 3; n <= int(kDumps); ++n) {
        const bool owed = !at(n)["attributes"]["pendingGifts"].empty();
        EXPECT_EQ(owed, n == 55) << "D" << n;
    }
}

TEST_F(EpisodeWalkthroughSlow, TheRoomsShowWhatWasDone) {
    struct Row {
        int dump;
        const char* actor;
        size_t nth;  // from 0, in creation order
        const char* animation;
        double opacity;
    };
    const Row rows[] = {
        {9, "porta", 0, "4c", 1},
        {9, "porta", 1, "4c", 1},
        {14, "PUZcorr2SPORT", 0, "Animation 1", 1},
        {17, "QuadroUfficio", 0, "0", 1},
        {19, "anteComo", 0, "Animation 1", 1},
        {29, "puzScrivania", 0, "Animation 1", 1},
        {32, "porta", 1, "1a", 1},
        // the boy and the father wait hidden in the music room until the deck is found
        {33, "tollard", 0, "Animation 0", 0},
        {33, "padre", 0, "Animation 0", 0},
        {34, "alce", 0, "0", 1},
        {36, "porta", 0, "4a", 1},
        {38, "quadroCUBI", 0, "2", 1},
        {41, "closeUpPOP", 0, "indizioDEI", 1},
        {46, "scivania", 0, "0", 1},
        {49, "sportDEI", 0, "Animation 1", 1},
        {49, "carteDeiFine", 0, "Animation 0", 1},
        {53, "armadioAP", 0, "Animation 0", 1},
        {56, "closeUpPOP", 0, "seqPiano", 1},
        {60, "quadroSalaMusica", 0, "Animation 0", 0},
        {63, "tollard", 0, "Animation 0", 0},
        {65, "medCaminoBIG", 0, "0", 1},
        {66, "medagliaCamino", 0, "0", 1},
        {66, "sportCamino", 0, "Animation 0", 0},
        {73, "sportelloSalaMusica", 0, "0", 1},
        {74, "quadroCUBI", 0, "0", 1},
        {74, "tollard", 0, "Animation 0", 0},  // his room empty from key 1 on
        {78, "specchio", 0, "1", 1},
        {81, "tollard", 0, "Animation 0", 1},
        {85, "carte", 0, "Animation 10", 1},
        {86, "carte", 1, "Animation 15", 1},
        {87, "padre", 0, "Animation 0", 1},
        {90, "tollard", 0, "Animation 1", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(label(r.dump, r.actor));
        const std::vector<Json> found = actors(r.dump, r.actor);
        ASSERT_GT(found.size(), r.nth);
        EXPECT_EQ(found[r.nth]["animation"], r.animation);
        EXPECT_DOUBLE_EQ(found[r.nth]["opacity"].get<double>(), r.opacity);
    }
    // Gone for good: the wardrobe's dots, the cellar's mirror, the music room's back button.
    struct Gone {
        int dump;
        const char* actor;
    };
    for (const Gone& g : {Gone{53, "armadioDOT"}, Gone{79, "specchio"}, Gone{87, "BACK"}})
        EXPECT_TRUE(actors(g.dump, g.actor).empty()) << "D" << g.dump << " " << g.actor;
    EXPECT_EQ(actors(12, "tasselliCoridoio2").size(), 12u);
    EXPECT_EQ(actors(79, "mirrorShard").size(), 8u);
    EXPECT_EQ(actors(77, "mirrorBurst").size(), 4u) << "one burst per slider";
    // Risen: the kitchen hatch to about y 50, the manhole to about 282, the hook out of sight.
    EXPECT_NEAR(actors(24, "portelloCucina").at(0)["y"].get<double>(), 50, 3);
    EXPECT_NEAR(actors(61, "tombino").at(0)["y"].get<double>(), 282, 3);
    EXPECT_LT(actors(70, "gancio").at(0)["y"].get<double>(), -230);
}

TEST_F(EpisodeWalkthroughSlow, SoundsMarkThePuzzlesSolved) {
    struct Row {
        int dump;
        std::vector<int> last;  // the dump's sounds end with these
    };
    const Row rows[] = {
        {2, {480, 1021}},           // logo jingle, menu music
        {10, {1025, 184}},          // the beetle's last hop, into the bar
        {13, {380, 467}},           // tiles
        {17, {184, 736, 184}},      // painting takes the beetle
        {19, {379, 184}},           // cabinet
        {23, {380, 467}},           // plates
        {24, {736, 184}},           // kitchen hatch rises, the note into the bar
        {28, {467, 184}},           // dials
        {31, {380, 467}},           // cubes
        {32, {69, 184}},            // the music-room door opens 600 ms later
        {34, {69, 184, 380, 638}},  // the moose
        {44, {380, 736}},           // JOKE
        {45, {467}},                // the boy's drawer
        {48, {736, 184}},           // gods' cards
        {53, {379}},                // wardrobe
        {59, {467, 639}},           // piano (its 300 ms late success), the painting's sting
        {61, {184, 858, 184}},      // crowbar on the manhole
        {65, {467, 184, 736}},      // the medallion complete
        {68, {656, 184}},           // the knife cuts the mandrake
        {72, {467, 184, 736}},      // both ornaments in the hatch
        {73, {379}},
        {75, {385, 639}},            // the mandrakes' order
        {77, {871, 871, 871, 871}},  // four bursts of light
        {79, {1020}},                // the mirror breaks
        {91, {1024}},                // fin's growing mirror
        {92, {639}},                 // the closing frame
        {93, {1021}},                // menu music again
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(label(r.dump));
        const std::vector<int> s = sounds(r.dump);
        ASSERT_GE(s.size(), r.last.size());
        EXPECT_EQ(std::vector<int>(s.end() - long(r.last.size()), s.end()), r.last);
    }
    // The pool: nine drops with their sound, the tenth silent, then the panel folds.
    EXPECT_EQ(sounds(69), (std::vector<int>{746, 746, 746, 746, 746, 746, 746, 746, 746, 736}));
    // The piano tune: five notes, the bar's sound for the used-up clue among them.
    std::vector<int> tune = sounds(58);
    EXPECT_EQ(tune.size(), 6u);
    for (int id : tune) EXPECT_TRUE(id == 184 || (id >= 862 && id <= 864)) << id;
}

TEST_F(EpisodeWalkthroughSlow, TheEndingLeadsToTheClosingFrameAndTheMenu) {
    // The ending: three shots 150 ms apart, the first with the overlay; bullets fly on layer 2.
    const std::vector<int> shots = sounds(90);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(std::vector<int>(shots.begin(), shots.begin() + 3),
              (std::vector<int>{385, 385, 385}));
    ASSERT_EQ(actors(90, "shotOverlay").size(), 1u);
    EXPECT_DOUBLE_EQ(actors(90, "shotOverlay")[0]["opacity"].get<double>(), 1);
    for (const Json& b : actors(90, "bullet")) EXPECT_EQ(b["layer"], "characters");
    for (const Json& s : actors(90, "bulletShard")) EXPECT_EQ(s["layer"], "characters");
    // Each bullet bursts with 876 into four shards: three bursts by fin.
    int bursts = 0;
    for (int n : {90, 91})
        for (int id : sounds(n)) bursts += id == 876;
    EXPECT_EQ(bursts, 3);
    // fin's mirror fades in and grows; the closing frame holds only its pointer.
    ASSERT_EQ(actors(91, "specchioFIN").size(), 1u);
    EXPECT_GT(actors(91, "specchioFIN")[0]["opacity"].get<double>(), 0);
    ASSERT_EQ(at(92)["actors"].size(), 1u);
    EXPECT_EQ(at(92)["actors"][0]["name"], "pointer");
    // The menu again, its save loaded: Continue would replay the ending in the music room.
    EXPECT_EQ(at(93)["attributes"]["LOCtollard"], "salaMusica");
    EXPECT_EQ(at(int(kDumps) + 1)["scene"]["name"], "menu");
    const Json save = Json::parse(readFile(path("data/mySave.json")), nullptr, false);
    ASSERT_FALSE(save.is_discarded());
    EXPECT_EQ(save["LOCtollard"], "salaMusica");
    EXPECT_EQ(save["objMap"]["tollard"], -5);
    EXPECT_EQ(save["objMap"]["cartegame"], -3);
    EXPECT_EQ(save["objMap"]["load"], 1);
    EXPECT_TRUE(save["inventariotollard"].empty());
}

}  // namespace
