#pragma once
// The game module's entry points (Game1.so): the container's only calls into the game. The host
// hands the game its stage, runs its frames, reads what each frame shows and stops it before
// unloading the file. Host and module are built together, so C++ types pass by pointer.
namespace plat {
class Platform;
struct DisplayList;
}  // namespace plat

extern "C" {

// One running copy of the game: its engine and nothing else.
struct SwingmereGame;

// Starts the game on `stage` from its beginning (its loading screen, then the splash); null
// when the start-up failed (the reason is traced on the stage).
SwingmereGame* swingmere_game_start(plat::Platform* stage);
// Runs one frame at the next frame time.
void swingmere_game_frame(SwingmereGame* game);
// What the last frame showed; valid until the next frame or the stop.
const plat::DisplayList* swingmere_game_display_list(const SwingmereGame* game);
// Destroys the engine: its scene, tasks, listeners and pictures end with it.
void swingmere_game_stop(SwingmereGame* game);

using SwingmereGameStartFn = SwingmereGame* (*)(plat::Platform*);
using SwingmereGameFrameFn = void (*)(SwingmereGame*);
using SwingmereGameDisplayListFn = const plat::DisplayList* (*)(const SwingmereGame*);
using SwingmereGameStopFn = void (*)(SwingmereGame*);
}
