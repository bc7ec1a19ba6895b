#pragma once
// The kitchen (cucinaSCENE, and its intro copy cucinaINTRO): the hatch that rises once the
// plates are solved, uncovering the note, and the manhole that the crowbar prises open,
// uncovering the second toy soldier. Both move as kinematic bodies (10 px a unit).
#include "core/item_use.h"
#include "engine/script.h"

namespace story {

// The hatch, 927 `portelloCucina`: raised at 0; at 1 it rises 500 ms into the visit.
class ActorEvents_927 : public eng::Script {
  public:
    void init() override;
};

// The manhole, 929 `tombino`: the crowbar lifts and shrinks it over 400 ms, then the key is 0.
class ActorEvents_929 : public core::ItemTarget {
  public:
    void init() override;

  private:
    void prise();
};

}  // namespace story
