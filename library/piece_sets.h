#pragma once
// What the sibling episodes' swap, disc and drawer puzzles do to all their pieces at once: the
// pieces of one puzzle found by actor type, the navigation arrows by group.
#include <string>

#include "engine/engine.h"

namespace library {

// Writes `attr` of `script` on every live actor of `typeId`.
void setOnEvery(eng::Scene& scene, int typeId, const std::string& script, const std::string& attr,
                const eng::Value& v);
// Sends `event` to `script` on every live actor of `typeId`.
void sendToEvery(eng::Scene& scene, int typeId, const std::string& script,
                 const std::string& event);
// Sets the opacity of every live actor of a group at once (the navigation arrows are group 5).
void setGroupOpacity(eng::Scene& scene, int group, double opacity);

// Group of the navigation arrows, dimmed while a pop-up is open.
constexpr int kArrowsGroup = 5;

}  // namespace library
