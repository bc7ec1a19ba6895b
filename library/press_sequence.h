#pragma once
// The scheme the sibling episodes' press-order puzzles share: every counted press appends the
// piece's digit to a code held alike by all pieces of the puzzle, gives 100 ms of feedback,
// and 100 ms later keeps the latest digits (a window) and compares them with the puzzle's code;
// a match runs the puzzle's result 200 ms later. Each member says what differs.
#include <string>
#include <vector>

#include "engine/actor.h"
#include "engine/script.h"

namespace library {

class PressSequence : public eng::Script {
  public:
    PressSequence() {
        attr("code", code, eng::AttrKind::Text);      // the digits pressed so far
        attr("abi", abi, eng::AttrKind::Bool, true);  // accepts a press
    }
    void init() override;

    eng::Value code, abi;

  protected:
    struct Member {
        const char* script;       // the behaviour's registered name
        std::vector<int> pieces;  // actor types of the puzzle's pieces
        int pressSound;
        size_t window;  // characters kept
        const char* solution;
        // The keypad compares only a text that overran its window; the others every time.
        bool comparesOnlyWhenCut;
    };
    virtual const Member& member() const = 0;
    virtual std::string digit(const eng::Actor& piece) const = 0;
    virtual bool pressAllowed() const { return true; }
    virtual void startFeedback(eng::Actor& piece) = 0;
    virtual void endFeedback(eng::Actor& piece) = 0;
    virtual void result() = 0;
    // Writes `code` of the member's behaviour on every live piece of the puzzle.
    void shareCode(const eng::Value& v);
    std::vector<eng::ActorRef> livePieces() const;

  private:
    void press();
    void applyWindow();
};

}  // namespace library
