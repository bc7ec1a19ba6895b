#pragma once
// ActorEvents_698: the office key's own pick-up rule, beside the OBJtakeB of its placement. It
// acts on release and only with the sibling episode's "quadretto" at 0, which this episode
// never writes; here the key is taken through its OBJtakeB.
#include "engine/script.h"

namespace core {

class ActorEvents_698 : public eng::Script {
  public:
    void init() override;

  private:
    void release();
};

}  // namespace core
