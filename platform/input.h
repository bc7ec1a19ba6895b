#pragma once
// Input the runtime delivers to the game, already in stage coordinates.
#include <string>

namespace plat {

enum class InputKind {
    PointerDown,
    PointerUp,
    PointerMove,
    KeyDown,
    KeyUp,
    Activate,
    Deactivate,
    Quit
};

struct InputEvent {
    InputKind kind = InputKind::PointerMove;
    double x = 0, y = 0;  // stage units for pointer events
    int key = 0;          // runtime key code for key events (37-40, 88, 90, 13, 27)
};

// Key codes the runtime reports.
namespace keys {
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, X = 88, Z = 90, Enter = 13, Escape = 27;
}

}  // namespace plat
