#include "puzzles/card_game.h"
#include "puzzles/mirror_burst.h"
#include "puzzles/piano.h"
#include "puzzles/plates.h"
#include "puzzles/registration.h"
#include "puzzles/tictactoe.h"
#include "puzzles/tictactoe_board.h"

namespace puzzles {

void registerGames(eng::ScriptRegistry& r) {
    r.behaviour<TictactoeB>("tictactoeB");    // the nine tic-tac-toe cells
    r.sceneSheet<SceneEvents_97>(97);         // TicTacToe, the grid
    r.actorSheet<ActorEvents_963>(963);       // the six cards of the card game
    r.behaviour<OmbraTastoB>("ombraTastoB");  // the piano keys
    r.behaviour<RotanteB>("rotanteB");        // the kitchen plates
    r.actorSheet<ActorEvents_342>(342);       // the mirror's burst of light
}

}  // namespace puzzles
