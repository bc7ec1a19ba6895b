#pragma once
// What a new game writes into objMap, written out by hand from the game's design, key by key in
// the order of the writes. The tests hold the code's own table against this one, so a wrong start
// value or a key out of place in the code cannot pass by agreeing with itself.
#include <array>

struct OracleKey {
    const char* key;
    const char* door;  // the text a door starts with ("c", closed); null for a number
    double number;
};

inline constexpr std::array<OracleKey, 47> kNewGameOracle = {{
    {"load", nullptr, 1},
    {"portastanzaOmicidio1", "c", 0},
    {"soldatino", nullptr, 1},
    {"soldatino2", nullptr, 1},
    {"portaufficioG", "c", 0},
    {"portacucinaSCENE", "c", 0},
    {"portastanzaTollard", "c", 0},
    {"puzScrivania", nullptr, 2},
    {"sportDEI", nullptr, 2},
    {"anteComo", nullptr, 1},
    {"chiaveNasc", nullptr, 1},
    // the inventory is emptied between these two
    {"fogliettoCucina", nullptr, 1},
    {"medCAM1", nullptr, 1},
    {"bigliettoPORTA", nullptr, 1},
    {"chiave", nullptr, 1},
    {"chiaveCucina", nullptr, 1},
    {"portelloCucina", nullptr, 2},
    {"cubecode", nullptr, 1},
    {"portasalaMusica", "c", 0},
    {"medagliaCamino", nullptr, 3},
    {"PUZcorr2SPORT", nullptr, 2},
    {"occhioAlce", nullptr, 1},
    {"alce", nullptr, 2},
    {"chiavetta", nullptr, 1},
    {"tollard", nullptr, 8},
    {"pianoforte", nullptr, 2},
    {"piedePorco", nullptr, 1},
    {"mandrake", nullptr, 1},
    {"tombino", nullptr, 1},
    {"coltelloCucina", nullptr, 1},
    {"gancio", nullptr, 3},
    {"med1", nullptr, 1},
    {"med2", nullptr, 1},
    {"specchio", nullptr, 2},
    {"sportelloSalaMusica", nullptr, 4},
    {"mazzoCarte", nullptr, 1},
    {"sportSpecchio", nullptr, 1},
    {"Q1", nullptr, 1},
    {"Q2", nullptr, 1},
    {"Q3", nullptr, 1},
    {"Q4", nullptr, 1},
    {"quadroCUBI", nullptr, 4},
    {"armadioAP", nullptr, 1},
    {"scarared", nullptr, 1},
    {"QuadroUfficio", nullptr, 2},
    {"scivaniaG", nullptr, 1},
    {"cartegame", nullptr, 3},
}};
