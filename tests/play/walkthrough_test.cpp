// The whole episode, played by the swingmere binary from tests/play/walkthrough.script on a
// fresh data folder with the device language EN, by presses and waits only: from the splash
// through the intro, every room, puzzle and door, the two games against the boy and the ending
// to the closing frame and back to the menu. The tables below read the script's dumps by their
// labels.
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

using testing_support::readFile;

constexpr size_t kDumps = 93;
constexpr int kMostGames = 20;  // the tic-tac-toe games the script offers the father

// The suite name ends in "Slow": CTest labels its tests "slow", and the sanitizer pass leaves them
// out.
class EpisodeWalkthroughSlow : public testing_support::ScriptRunSuite<EpisodeWalkthroughSlow> {
  public:
    static constexpr const char* kScript = "walkthrough.script";
    static constexpr std::array kArgs{"--lang", "en"};
    static constexpr size_t kLines = kDumps + 1;

  protected:
    // Where the dump labelled so lies among the lines (a failure, and the closing line, when
    // the script has none).
    static size_t indexOf(const std::string& label) {
        for (size_t i = 0; i < dumps.size(); ++i)
            if (dumps[i].value("label", "") == label) return i;
        ADD_FAILURE() << "no dump labelled " << label;
        return dumps.size() - 1;
    }
    static const Json& at(const std::string& label) { return dumps.at(indexOf(label)); }
    static const Json& objMap(const std::string& label) {
        return at(label)["attributes"]["objMap"];
    }
    static std::vector<Json> actors(const std::string& label, const std::string& name) {
        std::vector<Json> out;
        for (const Json& a : at(label)["actors"])
            if (a["name"] == name) out.push_back(a);
        return out;
    }
    static std::vector<int> sounds(const std::string& label) {
        return at(label)["sounds"].get<std::vector<int>>();
    }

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
    EXPECT_FALSE(at("splash")["attributes"].contains("LOCtollard")) << "a fresh data folder";
    for (size_t n = indexOf("title-card"); n < kDumps; ++n)
        EXPECT_EQ(dumps[n]["attributes"]["quenmar"], "tollard") << dumps[n]["label"];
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
        const char* dump;
        const char* scene;
        const char* selez;
    };
    const Row rows[] = {
        {"splash", "splash", "z"},
        {"menu", "menu", "z"},
        {"title-card", "introCornice", "z"},
        {"intro-row-2", "introcasa", "TEXT"},
        {"intro-murder-room", "stanzaOmicidioINTRO", "z"},
        {"intro-kitchen", "cucinaINTRO", "TEXT"},
        {"intro-music-room", "salaMusicaINTRO", "TEXT"},
        {"hall-first-room", "STARTtollard", "z"},
        {"tiles-close-up", "puzzleCORR2", "z"},
        {"painting-close-up", "ufficioG", "POPUP"},
        {"plates-close-up", "piatti", "z"},
        {"kitchen-note-shown", "cucinaSCENE", "POPUP"},
        {"dials-close-up", "puzzleScrivania", "z"},
        {"desk-open", "ufficioG", "POPUP"},
        {"cubes-set", "corridoio2", "z"},
        {"music-room", "salaMusica", "z"},
        {"boy-room", "stanzaTollard", "z"},
        {"boy-invitation", "stanzaTollard", "TEXT"},
        {"tictactoe", "TicTacToe", "TEXT"},
        {"clue-given", "stanzaTollard", "POPUP"},
        {"clue-closed", "stanzaTollard", "z"},
        {"letter-lock", "jokeRoom", "z"},
        {"gods-cards", "puzzleArDei", "z"},
        {"murder-room", "stanzaOmicidio1", "z"},
        {"first-soldier-given", "stanzaTollard", "TEXT"},
        {"piano-clue-given", "stanzaTollard", "POPUP"},
        {"piano", "Piano", "z"},
        {"second-soldier-given", "stanzaTollard", "TEXT"},
        {"boy-gone", "stanzaTollard", "z"},
        {"fireplace-close-up", "camino", "z"},
        {"secret-cellar", "cantinaSecret", "z"},
        {"mirror-sliders", "specchioPUZZLE", "z"},
        {"boy-asks-for-deck", "salaMusica", "TEXT"},
        {"card-game", "carteSCENE", "TEXT"},
        {"ending-begins", "salaMusica", "TEXT"},
        {"fin", "fin", "z"},
        {"closing-frame", "fineCornice", "z"},
        {"menu-again", "menu", "TEXT"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dump);
        EXPECT_EQ(at(r.dump)["scene"]["name"], r.scene);
        EXPECT_EQ(at(r.dump)["attributes"]["SELEZ"], r.selez);
    }
    // Every room autosaves as the place to continue; close-ups too, tic-tac-toe never.
    EXPECT_EQ(at("hall-first-room")["attributes"]["LOCtollard"], "STARTtollard");
    EXPECT_EQ(at("tiles-close-up")["attributes"]["LOCtollard"], "puzzleCORR2");
    EXPECT_EQ(at("tictactoe")["attributes"]["LOCtollard"], "stanzaTollard");
    EXPECT_EQ(at("card-game")["attributes"]["LOCtollard"], "carteSCENE");
}

TEST_F(EpisodeWalkthroughSlow, EachStepLeavesItsProgressKeys) {
    struct Row {
        const char* dump;
        const char* key;
        Json value;
    };
    const Row rows[] = {
        // the new-game table as the title card starts
        {"title-card", "load", 1},
        {"title-card", "tollard", 8},
        {"title-card", "cartegame", 3},
        {"title-card", "portaufficioG", "c"},
        {"title-card", "puzScrivania", 2},
        {"title-card", "specchio", 2},
        {"title-card", "quadroCUBI", 4},
        {"title-card", "scivaniaG", 1},
        {"hall-first-room", "scarared", 1},
        {"beetle-caught", "scarared", 0},
        {"corridor-hidden-key", "chiaveNasc", 0},
        {"tiles-solved", "PUZcorr2SPORT", 1},
        {"corridor-hatch-open", "PUZcorr2SPORT", 0},
        {"moose-eye-taken", "occhioAlce", 0},
        {"office", "portaufficioG", "a"},
        {"painting-done", "QuadroUfficio", 0},
        {"cabinet-open", "anteComo", 0},
        {"kitchen-key-taken", "chiaveCucina", 0},
        {"kitchen-key-taken", "Q1", 0},
        {"kitchen", "portacucinaSCENE", "a"},
        {"plates-close-up", "coltelloCucina", 0},
        {"plates-close-up", "Q4", 0},
        {"plates-solved", "portelloCucina", 1},
        {"kitchen-note-shown", "portelloCucina", 0},
        {"kitchen-note-shown", "fogliettoCucina", 0},
        {"dials-solved", "puzScrivania", 1},
        {"desk-open", "puzScrivania", 0},
        {"desk-open", "medCAM1", 0},
        {"desk-open", "bigliettoPORTA", 0},
        {"cubes-set", "cubecode", 1},
        {"music-room-door-open", "cubecode", 0},
        {"music-room-door-open", "portasalaMusica", "a"},
        {"moose-done", "alce", 0},
        {"small-key-taken", "chiavetta", 0},
        {"boy-room-door-open", "portastanzaTollard", "a"},
        {"frame-two-pieces", "quadroCUBI", "2"},
        {"boy-invitation", "tollard", 7},
        {"clue-given", "tollard", 3},
        {"letter-lock", "scivaniaG", 1},
        {"drawer-open", "scivaniaG", 2},
        {"second-ornament-taken", "scivaniaG", 0},
        {"gods-cards-in-order", "sportDEI", 1},
        {"office-hatch-open", "sportDEI", 0},
        {"murder-room-key-taken", "chiave", 0},
        {"murder-room-key-taken", "Q2", 0},
        {"murder-room", "portastanzaOmicidio1", "a"},
        {"dots-in-pattern", "soldatino", 0},
        {"dots-in-pattern", "armadioAP", 0},
        {"first-soldier-given", "tollard", 2},
        {"first-soldier-given", "quadroCUBI", "1"},
        {"tune-played", "pianoforte", 1},
        {"painting-gone", "pianoforte", 0},
        {"mandrake-and-crowbar-taken", "mandrake", 0},
        {"mandrake-and-crowbar-taken", "piedePorco", 0},
        {"manhole-open", "tombino", 0},
        {"second-soldier-given", "soldatino2", 0},
        {"second-soldier-given", "tollard", 1},
        {"fireplace-close-up", "medagliaCamino", 3},
        {"medallion-complete", "medagliaCamino", 0},
        {"mandrake-cut", "gancio", 1},
        {"pool-full", "gancio", 0},
        {"first-ornament-taken", "med1", 0},
        {"ornaments-in-hatch", "sportelloSalaMusica", 1},
        {"hatch-open", "sportelloSalaMusica", 0},
        {"frame-complete", "Q3", 0},
        {"frame-complete", "quadroCUBI", "0"},
        {"mirror-hatch-open", "sportSpecchio", 0},
        {"sliders-solved", "specchio", 1},
        {"mirror-about-to-break", "specchio", 0},
        {"deck-taken", "mazzoCarte", 0},
        {"boy-asks-for-deck", "tollard", 1},
        {"deck-handed-over", "tollard", -1},
        {"card-game", "cartegame", 3},
        {"father-card", "cartegame", 1},
        {"boy-card", "cartegame", -1},
        {"ending-begins", "tollard", -3},
        {"ending-begins", "cartegame", -1},
        {"boy-outburst", "cartegame", -3},
        {"boy-last-line", "tollard", -4},
        // the shot tap saved -5 and went on at -4; the menu's load brings the save back
        {"shots", "tollard", -4},
        {"closing-frame", "tollard", -4},
        {"menu-again", "tollard", -5},
        {"menu-again", "cartegame", -3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.dump) + " " + r.key);
        ASSERT_TRUE(objMap(r.dump).contains(r.key));
        EXPECT_EQ(objMap(r.dump)[r.key], r.value);
    }
}

TEST_F(EpisodeWalkthroughSlow, TheInventoryFollowsEveryPickUpGiftAndUse) {
    using Items = std::vector<std::string>;
    struct Row {
        const char* dump;
        Items items;
    };
    const Row rows[] = {
        {"title-card", {}},
        {"beetle-caught", {"scarared"}},
        {"moose-eye-taken", {"scarared", "chiaveNasc", "occhioAlce"}},
        {"painting-done", {"chiaveNasc", "occhioAlce"}},  // the beetle on the painting
        {"kitchen-key-taken",
         {"occhioAlce", "chiaveCucina", "Q1"}},  // the hidden key in the cabinet
        {"kitchen", {"occhioAlce", "Q1"}},
        {"kitchen-note-shown", {"occhioAlce", "Q1", "coltelloCucina", "Q4", "fogliettoCucina"}},
        {"dials-solved",
         {"occhioAlce", "Q1", "coltelloCucina", "Q4"}},  // the note used by the dials
        {"desk-open", {"occhioAlce", "Q1", "coltelloCucina", "Q4", "medCAM1", "bigliettoPORTA"}},
        {"music-room-door-open",
         {"occhioAlce", "Q1", "coltelloCucina", "Q4", "medCAM1"}},  // used by the cubes
        {"small-key-taken", {"Q1", "coltelloCucina", "Q4", "medCAM1", "chiavetta"}},
        {"frame-two-pieces", {"coltelloCucina", "medCAM1"}},
        {"clue-given", {"coltelloCucina", "medCAM1", "indizioDEI"}},
        {"second-ornament-taken", {"coltelloCucina", "medCAM1", "indizioDEI", "med2"}},
        {"murder-room-key-taken", {"coltelloCucina", "medCAM1", "med2", "chiave", "Q2"}},
        {"dots-in-pattern", {"coltelloCucina", "medCAM1", "med2", "Q2", "soldatino"}},
        {"piano-clue-given", {"coltelloCucina", "medCAM1", "med2", "seqPiano"}},
        {"mandrake-and-crowbar-taken",
         {"coltelloCucina", "medCAM1", "med2", "mandrake", "piedePorco"}},
        {"boy-gone", {"coltelloCucina", "medCAM1", "med2", "mandrake", "medCAM2"}},
        {"medallion-complete", {"coltelloCucina", "med2", "mandrake"}},
        {"first-ornament-taken", {"med2", "med1"}},
        {"hatch-open", {}},
        {"deck-taken", {"mazzoCarte"}},
        {"deck-handed-over", {}},
        {"menu-again", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dump);
        EXPECT_EQ(at(r.dump)["attributes"]["inventariotollard"].get<Items>(), r.items);
    }
    // The piano clue is owed from the first soldier's hand-over until it comes 4 s later; no
    // other gift is ever left owed.
    EXPECT_EQ(at("first-soldier-given")["attributes"]["pendingGifts"].get<Items>(),
              Items{"seqPiano"});
    for (size_t n = indexOf("title-card"); n < kDumps; ++n) {
        const bool owed = !dumps[n]["attributes"]["pendingGifts"].empty();
        EXPECT_EQ(owed, dumps[n]["label"] == "first-soldier-given") << dumps[n]["label"];
    }
}

TEST_F(EpisodeWalkthroughSlow, TheRoomsShowWhatWasDone) {
    struct Row {
        const char* dump;
        const char* actor;
        size_t nth;  // from 0, in creation order
        const char* animation;
        double opacity;
    };
    const Row rows[] = {
        {"hall-first-room", "porta", 0, "4c", 1},
        {"hall-first-room", "porta", 1, "4c", 1},
        {"corridor-hatch-open", "PUZcorr2SPORT", 0, "Animation 1", 1},
        {"painting-done", "QuadroUfficio", 0, "0", 1},
        {"cabinet-open", "anteComo", 0, "Animation 1", 1},
        {"desk-open", "puzScrivania", 0, "Animation 1", 1},
        {"music-room-door-open", "porta", 1, "1a", 1},
        // the boy and the father wait hidden in the music room until the deck is found
        {"music-room", "tollard", 0, "Animation 0", 0},
        {"music-room", "padre", 0, "Animation 0", 0},
        {"moose-done", "alce", 0, "0", 1},
        {"boy-room-door-open", "porta", 0, "4a", 1},
        {"frame-two-pieces", "quadroCUBI", 0, "2", 1},
        {"clue-given", "closeUpPOP", 0, "indizioDEI", 1},
        {"second-ornament-taken", "scivania", 0, "0", 1},
        {"office-hatch-open", "sportDEI", 0, "Animation 1", 1},
        {"office-hatch-open", "carteDeiFine", 0, "Animation 0", 1},
        {"wardrobe-open", "armadioAP", 0, "Animation 0", 1},
        {"piano-clue-given", "closeUpPOP", 0, "seqPiano", 1},
        {"mandrake-and-crowbar-taken", "quadroSalaMusica", 0, "Animation 0", 0},
        {"boy-gone", "tollard", 0, "Animation 0", 0},
        {"medallion-complete", "medCaminoBIG", 0, "0", 1},
        {"passage-open", "medagliaCamino", 0, "0", 1},
        {"passage-open", "sportCamino", 0, "Animation 0", 0},
        {"hatch-open", "sportelloSalaMusica", 0, "0", 1},
        {"frame-complete", "quadroCUBI", 0, "0", 1},
        {"frame-complete", "tollard", 0, "Animation 0", 0},  // his room empty from key 1 on
        {"mirror-about-to-break", "specchio", 0, "1", 1},
        {"boy-coming-back", "tollard", 0, "Animation 0", 1},
        {"father-card", "carte", 0, "Animation 10", 1},
        {"boy-card", "carte", 1, "Animation 15", 1},
        {"ending-begins", "padre", 0, "Animation 0", 1},
        {"shots", "tollard", 0, "Animation 1", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.dump) + " " + r.actor);
        const std::vector<Json> found = actors(r.dump, r.actor);
        ASSERT_GT(found.size(), r.nth);
        EXPECT_EQ(found[r.nth]["animation"], r.animation);
        EXPECT_DOUBLE_EQ(found[r.nth]["opacity"].get<double>(), r.opacity);
    }
    // Gone for good: the wardrobe's dots, the cellar's mirror, the music room's back button.
    struct Gone {
        const char* dump;
        const char* actor;
    };
    for (const Gone& g : {Gone{"wardrobe-open", "armadioDOT"}, Gone{"mirror-broken", "specchio"},
                          Gone{"ending-begins", "BACK"}})
        EXPECT_TRUE(actors(g.dump, g.actor).empty()) << g.dump << " " << g.actor;
    EXPECT_EQ(actors("tiles-close-up", "tasselliCoridoio2").size(), 12u);
    EXPECT_EQ(actors("mirror-broken", "mirrorShard").size(), 8u);
    EXPECT_EQ(actors("sliders-solved", "mirrorBurst").size(), 4u) << "one burst per slider";
    // Risen: the kitchen hatch to about y 50, the manhole to about 282, the hook out of sight.
    EXPECT_NEAR(actors("kitchen-note-shown", "portelloCucina").at(0)["y"].get<double>(), 50, 3);
    EXPECT_NEAR(actors("manhole-open", "tombino").at(0)["y"].get<double>(), 282, 3);
    EXPECT_LT(actors("hook-gone", "gancio").at(0)["y"].get<double>(), -230);
}

TEST_F(EpisodeWalkthroughSlow, SoundsMarkThePuzzlesSolved) {
    struct Row {
        const char* dump;
        std::vector<int> last;  // the dump's sounds end with these
    };
    const Row rows[] = {
        {"menu", {480, 1021}},                // logo jingle, menu music
        {"beetle-caught", {1025, 184}},       // the beetle's last hop, into the bar
        {"tiles-solved", {380, 467}},         // tiles
        {"painting-done", {184, 736, 184}},   // painting takes the beetle
        {"cabinet-open", {379, 184}},         // cabinet
        {"plates-solved", {380, 467}},        // plates
        {"kitchen-note-shown", {736, 184}},   // kitchen hatch rises, the note into the bar
        {"dials-solved", {467, 184}},         // dials
        {"cubes-set", {380, 467}},            // cubes
        {"music-room-door-open", {69, 184}},  // the music-room door opens 600 ms later
        {"moose-done", {69, 184, 380, 638}},  // the moose
        {"joke", {380, 736}},                 // JOKE
        {"drawer-open", {467}},               // the boy's drawer
        {"gods-cards-in-order", {736, 184}},  // gods' cards
        {"wardrobe-open", {379}},             // wardrobe
        {"painting-gone", {467, 639}},      // piano (its 300 ms late success), the painting's sting
        {"manhole-open", {184, 858, 184}},  // crowbar on the manhole
        {"medallion-complete", {467, 184, 736}},  // the medallion complete
        {"mandrake-cut", {656, 184}},             // the knife cuts the mandrake
        {"ornaments-in-hatch", {467, 184, 736}},  // both ornaments in the hatch
        {"hatch-open", {379}},
        {"mirror-hatch-open", {385, 639}},         // the mandrakes' order
        {"sliders-solved", {871, 871, 871, 871}},  // four bursts of light
        {"mirror-broken", {1020}},                 // the mirror breaks
        {"fin", {1024}},                           // fin's growing mirror
        {"closing-frame", {639}},                  // the closing frame
        {"menu-again", {1021}},                    // menu music again
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dump);
        const std::vector<int> s = sounds(r.dump);
        ASSERT_GE(s.size(), r.last.size());
        EXPECT_EQ(std::vector<int>(s.end() - long(r.last.size()), s.end()), r.last);
    }
    // The pool: nine drops with their sound, the tenth silent, then the panel folds.
    EXPECT_EQ(sounds("pool-full"),
              (std::vector<int>{746, 746, 746, 746, 746, 746, 746, 746, 746, 736}));
    // The piano tune: five notes, the bar's sound for the used-up clue among them.
    std::vector<int> tune = sounds("tune-played");
    EXPECT_EQ(tune.size(), 6u);
    for (int id : tune) EXPECT_TRUE(id == 184 || (id >= 862 && id <= 864)) << id;
}

TEST_F(EpisodeWalkthroughSlow, TheEndingLeadsToTheClosingFrameAndTheMenu) {
    // The ending: three shots 150 ms apart, the first with the overlay; bullets fly on layer 2.
    const std::vector<int> shots = sounds("shots");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(std::vector<int>(shots.begin(), shots.begin() + 3),
              (std::vector<int>{385, 385, 385}));
    ASSERT_EQ(actors("shots", "shotOverlay").size(), 1u);
    EXPECT_DOUBLE_EQ(actors("shots", "shotOverlay")[0]["opacity"].get<double>(), 1);
    for (const Json& b : actors("shots", "bullet")) EXPECT_EQ(b["layer"], "characters");
    for (const Json& s : actors("shots", "bulletShard")) EXPECT_EQ(s["layer"], "characters");
    // Each bullet bursts with 876 into four shards: three bursts by fin.
    int bursts = 0;
    for (const char* n : {"shots", "fin"})
        for (int id : sounds(n)) bursts += id == 876;
    EXPECT_EQ(bursts, 3);
    // fin's mirror fades in and grows; the closing frame holds only its pointer.
    ASSERT_EQ(actors("fin", "specchioFIN").size(), 1u);
    EXPECT_GT(actors("fin", "specchioFIN")[0]["opacity"].get<double>(), 0);
    ASSERT_EQ(at("closing-frame")["actors"].size(), 1u);
    EXPECT_EQ(at("closing-frame")["actors"][0]["name"], "pointer");
    // The menu again, its save loaded: Continue would replay the ending in the music room.
    EXPECT_EQ(at("menu-again")["attributes"]["LOCtollard"], "salaMusica");
    EXPECT_EQ(dumps.back()["scene"]["name"], "menu");
    const Json save = Json::parse(readFile(path("data/mySave.json")), nullptr, false);
    ASSERT_FALSE(save.is_discarded());
    EXPECT_EQ(save["LOCtollard"], "salaMusica");
    EXPECT_EQ(save["objMap"]["tollard"], -5);
    EXPECT_EQ(save["objMap"]["cartegame"], -3);
    EXPECT_EQ(save["objMap"]["load"], 1);
    EXPECT_TRUE(save["inventariotollard"].empty());
}

}  // namespace
