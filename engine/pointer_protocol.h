#pragma once
// The pointer protocol, named. A scene is handed each pointer event in one of three phases; an
// actor or region listener is told one of four mouse states, whose values are the numbers the
// scripts have always spoken (a state converts to that number).
namespace eng {

namespace mouse {
enum State : int {
    Left = -1,     // the pointer has left the hit area
    Entered = 1,   // the pointer has entered the hit area
    Pressed = 3,   // pressed on it
    Released = 5,  // released on it, wherever the press began
};
}  // namespace mouse
using MouseState = mouse::State;

// A pointer event as the engine delivers it to the scene.
enum class PointerPhase : int { Down = 0, Up = 1, Move = 2 };

}  // namespace eng
