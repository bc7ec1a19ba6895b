#pragma once
// `tollardB`, the boy (actor type 941 `tollard`): the plot of the episode, held in `objMap`
// `tollard`, from his first invitation (8) down to the shots of the ending (-5). In his room
// (`stanzaTollard`) he invites the father to tic-tac-toe, answers its result, rewards the win
// with the gods' cards clue and takes two toy soldiers for two more gifts; in the music room
// (`salaMusica`) he asks for the card deck, takes it for the card game and, once he has lost
// it, plays the ending. Everywhere else he only stands as placed.
//
// Gifts that come after a delay are noted in the game attribute `pendingGifts` as the delay
// starts, so that leaving the room early does not lose them: 200 ms into the next visit of the
// room the boy hands over what was still pending when it began.
#include <string>

#include "core/item_use.h"
#include "core/plot_states.h"

namespace story {

class TollardB : public core::ItemTarget {
  public:
    TollardB() {
        attr("riga", riga, eng::AttrKind::Number, 0);
        attr("abi", abi, eng::AttrKind::Bool, true);
        attr("sparaABI", sparaABI, eng::AttrKind::Bool, true);
        attr("FONT", FONT, eng::AttrKind::Font);
        attr("testoL", testoL, eng::AttrKind::List);
        attr("testo", testo, eng::AttrKind::Text);
        event("write2", [this] { write2(); });
        event("reward1", [this] { reward1(); });
        event("sparisce", [this] { sparisce(); });
        event("click", [] {});  // the stool's press changes nothing
    }
    void init() override;

    eng::Value riga;      // the row `write2` shows
    eng::Value abi;       // the deck request has not been made in this visit
    eng::Value sparaABI;  // the shots have not been fired in this visit
    eng::Value FONT;      // the font of the text box
    eng::Value testoL;    // rows of the story file as last read
    eng::Value testo;     // the row shown, in code-point form

    static constexpr int kType = 941;

  private:
    // The plot state, read anew at every test.
    bool keyIs(core::BoyPlot state) const;
    void setKey(core::BoyPlot state);
    bool cardGameIs(core::CardDraw state) const;
    bool inScene(const char* name) const;

    void say(long row);
    void write2();
    void give(const std::string& item);
    void giveDelayed(const std::string& item);
    void handOver(const std::string& item);
    void givePendingGifts(const eng::List& owed);

    // The boy's room.
    void startInBoysRoom();
    void answerResult();
    void firstPress();
    void secondPress();
    void reward1();
    void sparisce();

    // The music room.
    void startInMusicRoom();
    void frame();
    void tap();
    void deckHandOver();
    void startEnding();
    void shoot();
    void fireBullet();
};

}  // namespace story
