#pragma once
// The episode's scenes, one name a scene id, named for what they are; the scripts switch to
// them by id. Listed in the scene table's order, which a test holds them to.
#include <array>
#include <string_view>
#include <utility>

namespace core::room {

inline constexpr int kClosingFrame = 66;      // fineCornice: the closing frame
inline constexpr int kMenu = 10;              // menu
inline constexpr int kOffice = 85;            // ufficioG
inline constexpr int kDeskDials = 86;         // puzzleScrivania: the desk's dial lock
inline constexpr int kGodsCards = 87;         // puzzleArDei
inline constexpr int kMurderRoom = 88;        // stanzaOmicidio1
inline constexpr int kCorridor = 89;          // corridoio2
inline constexpr int kMusicRoom = 90;         // salaMusica
inline constexpr int kFireplace = 92;         // camino
inline constexpr int kKitchen = 93;           // cucinaSCENE
inline constexpr int kPlates = 94;            // piatti
inline constexpr int kBoysRoom = 95;          // stanzaTollard
inline constexpr int kTiles = 96;             // puzzleCORR2
inline constexpr int kTicTacToe = 97;         // TicTacToe
inline constexpr int kCellar = 98;            // cantinaSecret
inline constexpr int kMirrorSliders = 99;     // specchioPUZZLE
inline constexpr int kCardGame = 100;         // carteSCENE
inline constexpr int kHall = 102;             // STARTtollard: the first room of a new game
inline constexpr int kPiano = 103;            // Piano
inline constexpr int kLockRoom = 104;         // jokeRoom: the letter lock
inline constexpr int kIntroHouse = 105;       // introcasa
inline constexpr int kIntroKitchen = 106;     // cucinaINTRO
inline constexpr int kIntroMurderRoom = 107;  // stanzaOmicidioINTRO
inline constexpr int kIntroMusicRoom = 108;   // salaMusicaINTRO
inline constexpr int kLanguages = 45;         // lingue
inline constexpr int kEnding = 109;           // fin
inline constexpr int kCredits = 46;           // creditR
inline constexpr int kSplash = 48;            // splash
inline constexpr int kTitleCard = 63;         // introCornice

// Every room above with the name the scene table gives it.
inline constexpr std::array<std::pair<int, std::string_view>, 29> kNamed{{
    {kClosingFrame, "fineCornice"},
    {kMenu, "menu"},
    {kOffice, "ufficioG"},
    {kDeskDials, "puzzleScrivania"},
    {kGodsCards, "puzzleArDei"},
    {kMurderRoom, "stanzaOmicidio1"},
    {kCorridor, "corridoio2"},
    {kMusicRoom, "salaMusica"},
    {kFireplace, "camino"},
    {kKitchen, "cucinaSCENE"},
    {kPlates, "piatti"},
    {kBoysRoom, "stanzaTollard"},
    {kTiles, "puzzleCORR2"},
    {kTicTacToe, "TicTacToe"},
    {kCellar, "cantinaSecret"},
    {kMirrorSliders, "specchioPUZZLE"},
    {kCardGame, "carteSCENE"},
    {kHall, "STARTtollard"},
    {kPiano, "Piano"},
    {kLockRoom, "jokeRoom"},
    {kIntroHouse, "introcasa"},
    {kIntroKitchen, "cucinaINTRO"},
    {kIntroMurderRoom, "stanzaOmicidioINTRO"},
    {kIntroMusicRoom, "salaMusicaINTRO"},
    {kLanguages, "lingue"},
    {kEnding, "fin"},
    {kCredits, "creditR"},
    {kSplash, "splash"},
    {kTitleCard, "introCornice"},
}};

}  // namespace core::room
