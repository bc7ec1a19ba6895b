#pragma once
// The plot's two numbers in `objMap`, named: the boy's key `tollard`, which a new game sets to 8
// and which steps down to -5 as the father plays with the boy and reaches the ending, and the
// card game's key `cartegame`. The values are the ones the save slot holds.
namespace eng {
class Engine;
}

namespace core {

// objMap `tollard`, the boy's plot.
enum class BoyPlot : int {
    NotSpoken = 8,       // new game: the boy has not spoken yet
    Invited = 7,         // he has invited the father to tic-tac-toe; the next press starts a game
    Draw = 6,            // the last tic-tac-toe game was a draw
    BoyWin = 5,          // the boy won the last game
    FatherWin = 4,       // the father won; the reward is still to be given
    WantsSoldiers = 3,   // the gods' cards clue was given; the boy wants his toy soldiers
    OneSoldier = 2,      // the boy holds one toy soldier
    WaitsForDeck = 1,    // both soldiers given, the medallion half given; he waits for the deck
    DeckAsked = 0,       // a tap has hidden his request for the deck; it can be handed over
    CardGame = -1,       // the deck was handed over; the card game is on
    BoyLost = -2,        // the boy lost the card game
    EndingStarted = -3,  // the ending has started with his outburst
    LastLine = -4,       // his last line is shown; the next tap fires the shots
    ShotsFired = -5,     // the shots were fired; the game was saved with this value
};

// objMap `cartegame`, the card draw of scene 100.
enum class CardDraw : int {
    NotPlayed = 3,      // a press on any card starts the draw
    FatherTurning = 2,  // the father's card is being turned
    FatherShown = 1,    // the father's card is shown and named; the boy's turn is pending
    BoyTurning = 0,     // the boy's card is being turned
    BoyLost = -1,       // the boy has lost; the next tap returns to the music room
    Ending = -3,        // the ending is under way
};

inline constexpr const char* kBoyPlotKey = "tollard";
inline constexpr const char* kCardDrawKey = "cartegame";

// The key read anew, loosely (4 and "4" are one state).
bool boyPlotIs(eng::Engine& engine, BoyPlot state);
void setBoyPlot(eng::Engine& engine, BoyPlot state);
bool cardDrawIs(eng::Engine& engine, CardDraw state);
void setCardDraw(eng::Engine& engine, CardDraw state);

}  // namespace core
