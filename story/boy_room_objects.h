#pragma once
// Small objects of the boy's room (stanzaTollard), the corridor (corridoio2) and the murder
// room (stanzaOmicidio1 and its intro copy): the boy's desk, which picks the drawer behaviour
// of this episode; the stool, which passes presses on to the boy; the picture frame that takes
// the four pieces; the corridor hatch over the tiles close-up; and the open wardrobe, hidden
// until the wardrobe dots are solved.
#include "core/item_use.h"
#include "engine/script.h"

namespace story {

// The boy's desk, 682 `scivania`: in this episode the letter lock works and the sibling
// episodes' drawer code is switched off; in any other, the other way round.
class ActorEvents_682 : public eng::Script {
  public:
    void init() override;
};

// The stool, 939 `banchetto`: every press goes on to the boy as `click`.
class ActorEvents_939 : public eng::Script {
  public:
    void init() override;
};

// The picture frame, 992 `quadroCUBI`: counts down from 4 with each piece, in any order.
class ActorEvents_992 : public core::ItemTarget {
  public:
    void init() override;

  private:
    void place(const std::string& piece);
};

// The corridor hatch, 978 `PUZcorr2SPORT`: leads into the tiles while closed; opens 500 ms
// into the visit after they are solved.
class ActorEvents_978 : public eng::Script {
  public:
    void init() override;
};

// The open wardrobe, 990 `armadioAP`: transparent while the wardrobe is closed; the dots show it.
class ActorEvents_990 : public eng::Script {
  public:
    void init() override;
};

}  // namespace story
