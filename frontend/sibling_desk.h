#pragma once
// ActorEvents_555, `scrivania`: a sibling episode's desk, whose state is objMap "scrivania"
// (4 leads to that episode's scene 59, 3 turns into 2 a second in, 2 gives its item, 1 is
// taken). Nothing in this episode writes the key, so in the language scene, where it stands as
// scenery, it keeps its placed look and ignores every press.
#include "engine/script.h"

namespace frontend {

class ActorEvents_555 : public eng::Script {
  public:
    void init() override;

  private:
    eng::Value state() const;
    void setState(const eng::Value& v);
    void press();
};

}  // namespace frontend
