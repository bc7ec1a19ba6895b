#pragma once
// Start buttons of the series' sibling episodes, twins of Play: type 644 `pellovinSTbutton` and
// type 842 `retornelSTbutton`. Each continues its episode in the room of its own resume attribute
// or starts it from its own new-game table, then saves. They ignore the confirmation panel.
// No scene of this episode places them.
#include <string>
#include <vector>

#include "engine/script.h"
#include "frontend/new_game_table.h"

namespace frontend {

struct SiblingEpisode {
    std::string id;          // quenmar of the episode
    std::string resume;      // its resume attribute
    std::string labelFile;   // after LENGUAGE
    bool loadsSave;          // loads "mySave" before reading its label
    std::string fixedLabel;  // drawn in place of a non-empty row ("" draws the row)
    const std::vector<NewGameKey>* keys;
    bool resetsDrawerCode;  // cassettoLISTpel's five digits after the keys
};

const SiblingEpisode& pellovinEpisode();
const SiblingEpisode& retornelEpisode();

class SiblingStartButton : public eng::Script {
  public:
    explicit SiblingStartButton(const SiblingEpisode& episode) : episode_(episode) {
        attr("t", t, eng::AttrKind::Text);
        attr("testoL", testoL, eng::AttrKind::List);
    }
    void init() override;

    eng::Value t;       // the label row
    eng::Value testoL;  // rows of the label file

  private:
    void settle();
    void press();
    void newGame();
    void draw(eng::Graphics& g);
    const SiblingEpisode& episode_;
};

class ActorEvents_644 : public SiblingStartButton {
  public:
    ActorEvents_644() : SiblingStartButton(pellovinEpisode()) {}
};

class ActorEvents_842 : public SiblingStartButton {
  public:
    ActorEvents_842() : SiblingStartButton(retornelEpisode()) {}
};

}  // namespace frontend
