#pragma once
// Placeholder picture of one sprite animation: a framed, rounded shape in the colour of its kind
// with its label written on it; frames side by side.
#include "canvas.h"
#include "resource_file.h"
#include "text_painter.h"

namespace assetgen {

// The colour of a kind of sprite (item, furniture, door, arrow, button, character, piece,
// overlay, flag, effect); unknown kinds are grey.
Rgba kindColour(const std::string& kind);

// `index` is the animation's place in the sprite, used to tell looks of one sprite apart.
Canvas paintAnimation(const SpriteSpec& sprite, const AnimationSpec& anim, int index,
                      TextPainter& text);

}  // namespace assetgen
