#pragma once
// The office (ufficioG): the desk and the hatch that open once their close-up puzzles are
// solved, the hot-spot that leads into the gods' cards, the cabinet that takes the hidden key,
// and the painting that takes the red beetle and can be looked at from then on. Each keeps its
// state in objMap under its type name.
#include <string>

#include "core/item_use.h"
#include "engine/script.h"

namespace story {

// The desk and the hatch: shown open at 0; at 1 (their close-up puzzle just solved) they open
// 500 ms into the visit, with the cabinet sound, and the key becomes 0.
class OpensWhenSolved : public eng::Script {
  protected:
    void openWhenSolved(const std::string& key);
};

// The desk, 885 `puzScrivania`: leads into the dial lock while it shows closed.
class ActorEvents_885 : public OpensWhenSolved {
  public:
    void init() override;

  private:
    void press();
};

// The hatch, 887 `sportDEI`: opens 500 ms into the first visit after the cards are solved.
class ActorEvents_887 : public OpensWhenSolved {
  public:
    void init() override;
};

// The hatch's hot-spot, 891 `carteDeiFine`: invisible while the cards are playable and leads
// to them; shown, and inert, once they are solved.
class ActorEvents_891 : public eng::Script {
  public:
    void init() override;
};

// The cabinet, 889 `anteComo`: opens on the release of a touch with the hidden key selected.
class ActorEvents_889 : public core::ItemTarget {
  public:
    void init() override;
};

// The painting, 994 `QuadroUfficio`: takes the beetle; 500 ms later its close-up is enabled.
class ActorEvents_994 : public core::ItemTarget {
  public:
    void init() override;

  private:
    void settle();
};

}  // namespace story
