#pragma once
// A bullet of the ending (actor type 1016 `bullet`): it flies left from the boy's gun and bursts
// on the first frame it is left of x 230, with a sound and four fragments (type 1030
// `bulletShard`) pushed out from where it was.
#include "engine/script.h"

namespace story {

class ActorEvents_1016 : public eng::Script {
  public:
    void init() override;

    static constexpr double kBurstX = 230;
    static constexpr int kShard = 1030;
    static constexpr int kShards = 4;

  private:
    void frame();
};

}  // namespace story
