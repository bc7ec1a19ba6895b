#pragma once
// The two select-and-swap close-ups: the gods' cards of the office (switchBdei, puzzleArDei)
// and the corridor tiles (switchBcorr, puzzleCORR2). A press selects a piece (red tint), a
// press on the same piece drops the selection, a press on another swaps the two. After every
// counted press the referee piece counts the pieces in place; all in place solves the puzzle.
// The pieces share the selection by writing the same attributes into every piece of their type.
#include <string>
#include <vector>

#include "engine/script.h"

namespace puzzles {

// What both puzzles share; each subclass names its pieces, key, referee and success.
class SwapPiece : public eng::Script {
  public:
    SwapPiece();
    void init() override;

    eng::Value dado;    // the piece's id, also the animation it shows
    eng::Value sel;     // this piece is the selected one
    eng::Value ready;   // another piece is selected: a press here swaps
    eng::Value me;      // the selected piece while one is; otherwise the piece itself
    eng::Value xx, yy;  // the pressed piece's own place during a swap
    eng::Value code;    // pieces in place, counted by the referee
    eng::Value abi;     // the piece accepts presses

  protected:
    struct Rules {
        const char* behaviour;  // the registered name, to reach the other pieces' attributes
        int pieceType;
        const char* key;      // objMap key, playable at 2
        const char* referee;  // `_dado` of the piece that counts
        int pieces;           // pieces needed in place
    };
    virtual const Rules& rules() const = 0;
    // The piece stands in its target place.
    virtual bool inPlace(eng::Actor& piece) const = 0;
    virtual void succeed() = 0;
    // Tiles only: entering clears the selection.
    virtual void onStart() {}
    // Tiles only: the slot numbers travel with the selection and the swap.
    virtual void onSelect() {}
    virtual void onSwap(eng::Actor&) {}

    std::vector<eng::Actor*> pieces() const;

  private:
    void press();
    void check();
};

// The gods' cards: six cards in a row at y 89, in place when at their target x.
class SwitchBdei : public SwapPiece {
  public:
    SwitchBdei();
    eng::Value TOremove;  // the item to take out of the inventory

  protected:
    const Rules& rules() const override;
    bool inPlace(eng::Actor& piece) const override;
    void succeed() override;
};

// The corridor tiles: twelve tiles in slots 0 to 11; the picture "Animation k" belongs in
// slot 11 - k, and the test follows the slot numbers carried through the swaps.
class SwitchBcorr : public SwapPiece {
  public:
    SwitchBcorr();
    eng::Value pos;       // slot of the tile's current place
    eng::Value otherPOS;  // slot of the selected tile

  protected:
    const Rules& rules() const override;
    bool inPlace(eng::Actor& piece) const override;
    void succeed() override;
    void onStart() override;
    void onSelect() override;
    void onSwap(eng::Actor& selected) override;
};

}  // namespace puzzles
