#pragma once
// Scripted runs: a plain-text list of steps played on the simulated clock, with the game's
// state written as one JSON object per line at each `dump` step and at the end.
//
//   wait MS            run frames until the frame time is MS ms past the current one
//   frames N           run N frames
//   press X Y          pointer down at stage point (X, Y), taking effect in the next frame
//   release X Y        pointer up at (X, Y), taking effect in the next frame
//   click X Y          press, one frame, release
//   tap ACTOR [N]      click at the hit-area centre of the N-th (from 1) live actor of that
//                      type id or type name, in creation order
//   goto SCENE         build the scene (id or name) at once, without fades
//   set ATTR JSON      set a game attribute, or objMap.KEY inside the objMap map
//   dump [LABEL]       write the state line, with "label": LABEL when given
//   shot FILE          write the stage as an 800x480 PNG
// Blank lines and lines starting with '#' are skipped.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace eng {
class Engine;
}
namespace plat {
class HeadlessPlatform;
struct DisplayList;
}  // namespace plat

namespace app {

struct ScriptStep {
    enum class Kind { Wait, Frames, Press, Release, Click, Tap, Goto, Set, Dump, Shot };
    Kind kind = Kind::Dump;
    int line = 0;
    double x = 0, y = 0;  // press, release, click; wait: x is the milliseconds
    long count = 0;       // frames; tap: which actor, from 1
    std::string name;  // tap: actor type; goto: scene; set: attribute; dump: label; shot: the file
    std::string json;  // set: the value
};

// Parses a whole script; false with "line N: what is wrong" in `error` at the first bad line.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

// Writes the stage as an 800x480 PNG file, drawn as the window draws it; false with why in
// `error`.
using StageWriter =
    std::function<bool(const plat::DisplayList& list, const std::string& path, std::string& error)>;

// Plays steps against a running game on the headless platform (recording on), whose clock it
// keeps in step. `shot` steps go to `writeStage`; without one they fail.
class ScriptRunner {
  public:
    ScriptRunner(eng::Engine& engine, plat::HeadlessPlatform& platform, std::ostream& out,
                 StageWriter writeStage = {});

    // Runs every step, then writes the final line. False with "line N: ..." in `error` when a
    // step cannot be carried out (no such scene or actor, a picture that cannot be written).
    bool run(const std::vector<ScriptStep>& steps, std::string& error);
    // The same for a script's text, each line parsed as its turn comes: a long script costs its
    // text, not its steps.
    bool runText(const std::string& text, std::string& error);

    // The state line: its label (when not empty), time, scene, game attributes, live actors and
    // what was played, opened and traced since the previous line.
    std::string stateLine(const std::string& label = "");

    // Whether the run stopped because a `shot` could not be written.
    bool pictureFailed() const { return pictureFailed_; }

  private:
    bool step(const ScriptStep& s, std::string& error);
    bool numberedStep(const ScriptStep& s, std::string& error);  // "line N: " before an error
    void frame();
    void queuePointer(bool down, double x, double y);

    eng::Engine& engine_;
    plat::HeadlessPlatform& platform_;
    std::ostream& out_;
    StageWriter writeStage_;
    size_t soundsSeen_ = 0, urlsSeen_ = 0, tracesSeen_ = 0;
    bool pictureFailed_ = false;
};

// Reads and parses a script file; false with the file, line and fault in `error`.
bool loadScript(const std::string& path, std::vector<ScriptStep>& steps, std::string& error);

// Reads a script file into `text` and checks it whole, keeping no steps; false as loadScript.
bool checkScript(const std::string& path, std::string& text, std::string& error);

// `swingmere --script FILE [--dump FILE]` once the game runs, on the checked text: the lines go
// to dumpPath or to standard output. Returns the exit code: 0 done, 1 the output or a `shot`
// picture could not be written, 2 a step that could not be carried out.
int runScript(eng::Engine& engine, plat::HeadlessPlatform& platform, const std::string& scriptText,
              const std::string& scriptPath, const std::string& dumpPath,
              StageWriter writeStage = {});

}  // namespace app
