#pragma once
// The press rule the sibling swap puzzles share: a first press selects the piece (red tint)
// and arms every other piece; a press on the selected one drops the selection; a press on
// another armed piece swaps the two places and clears every piece.
#include <string>

#include "engine/scene.h"

namespace library {

struct SwapState {
    eng::Value& ready;
    eng::Value& sel;
    eng::Value& me;
    eng::Value& xx;
    eng::Value& yy;
};

void swapPress(eng::Scene& scene, eng::Actor& piece, const eng::ActorRef& self, int typeId,
               const std::string& script, SwapState state);

}  // namespace library
