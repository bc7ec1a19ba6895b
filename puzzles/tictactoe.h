#pragma once
// tictactoeB: one of the nine cells of the tic-tac-toe scene (actor type 945 `tictac`), where
// the father plays against the boy. The cells share one board, a list of nine texts by cell
// index ("v" empty, "p" the father's mark, "c" the boy's), and show their entry as their
// animation. The father marks an empty cell; the boy answers 500 ms later: his first mark
// anywhere but the centre, then completing a line of his own, else blocking the father's first
// open line, else a free move (the centre by chance, a random corner, the first empty cell).
// The result goes into `objMap` `tollard` (4 the father won, 5 the boy won, 6 a draw) just
// before the way back to the boy's room. A press locks every cell for 700 ms.
#include <string>

#include "core/plot_states.h"
#include "engine/script.h"

namespace puzzles {

class TictactoeB : public eng::Script {
  public:
    TictactoeB();
    void init() override;

    eng::Value campoLIST;  // the board, one list shared by every cell from the first mark on
    eng::Value pos;        // this cell's index, 0 to 8 row by row from the top left (scene data)
    eng::Value counter;    // scratch count of the tests
    eng::Value checkLIST;  // scratch: a line's cells, the boy's first candidates, the corners
    eng::Value ran;        // the last corner position drawn
    eng::Value angABI;     // the corner search is still open
    eng::Value clickABI;   // the father may still mark (false from the boy's win on)
    eng::Value goABI;      // this cell has not yet asked for the end after the boy's win
    eng::Value ABIABI;     // presses are accepted (false during the lock)

    static constexpr int kCell = 945;

  private:
    void press();
    void frame();

    // The line tests, by line number 1 to 8; each passes on to the next line's test.
    void fatherWinTest(int line);
    void drawTest();
    void boyReply();
    void completeLine(int line);
    void blockLine(int line);
    void freeMove();

    std::string entry(long index) const;
    void put(long index);  // the boy's mark
    void handOn();
    void show();
    void lockAll(bool accept);
    void finish(core::BoyPlot result);
};

}  // namespace puzzles
