/*
 * Plays a plain-text script against the engine on simulated time and writes the game's state as
 * JSON lines. forEachStep parses the text one step at a time and hands each to a callback, which
 * may ignore it (checkScript), collect it (parseScript, loadScript) or play it (runText). A played
 * step goes through numberedStep to step, which queues pointer input, runs frames, changes the
 * game or asks stateLine for a line. Check a script before giving it to runText, which meets a bad
 * line only after playing the ones above it.
 */
#include "app/script_runner.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/simulated_play.h"
#include "engine/engine.h"
#include "platform/headless/headless_platform.h"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Runs of blanks give no empty words, and a blank line gives an empty list, which forEachStep
// skips.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool toNumber(const std::string& s, double& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", so the finite test is what keeps them out of times
    // and coordinates.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool toWhole(const std::string& s, long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// A scene or actor type given by number.
bool toId(const std::string& s, int& out) {
    long n = 0;
    // long can be wider than int, so the range is tested before the cast rather than letting a
    // large id wrap to another one.
    if (!toWhole(s, n) || n < INT_MIN || n > INT_MAX) return false;
    out = int(n);
    return true;
}

// Whole coordinates print as integers, the rest as they are.
Json number(double v) {
    // Below 1e15 a double holds each whole number exactly and fits in 64 bits, so the cast loses
    // nothing: 3.0 becomes 3 and 2.5 stays 2.5. A value that is not finite falls through and the
    // library prints it as null.
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) return Json(std::int64_t(v));
    return Json(v);
}

// A value as the dump shows it, whole numbers as integers (3, not 3.0) as a reader expects. Maps
// are appended entry by entry: their keys are distinct, and looking each up in an ordered
// object, as the library's parse does, costs time quadratic in the keys.
Json dumpJson(const eng::Value& v) {
    // The recursion has no depth limit of its own, so the value must not contain itself. stateLine
    // meets this by passing values read back from JSON text, which cannot form a loop.
    switch (v.kind()) {
        case eng::Value::Kind::Bool:
            return v.boolean();
        case eng::Value::Kind::Number:
            return number(v.number());
        case eng::Value::Kind::Text:
            return v.text();
        case eng::Value::Kind::List: {
            Json j = Json::array();
            for (const eng::Value& item : *v.list()) j.push_back(dumpJson(item));
            return j;
        }
        case eng::Value::Kind::Map: {
            Json j = Json::object();
            auto& entries = j.get_ref<Json::object_t&>();
            entries.reserve(v.map()->size());
            for (const auto& [k, item] : v.map()->entries())
                entries.emplace_back(k, dumpJson(item));
            return j;
        }
        default:
            return nullptr;
    }
}

// Compact JSON with a blank after each ':' and ',' between tokens, as the documented lines read.
std::string spaced(const std::string& compact) {
    std::string out;
    out.reserve(compact.size() + compact.size() / 8);
    // These two flags keep string contents unchanged: {"a":"x:y"} becomes {"a": "x:y"}. An escaped
    // quote must not end the string, or the text after it would be spaced as if it were structure.
    bool inString = false, escaped = false;
    for (char c : compact) {
        out += c;
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == ':' || c == ',') {
            out += ' ';
        }
    }
    return out;
}

// The id in an asset path such as "assets/sfx/sound-380.mp3"; -1 when it has none.
long soundId(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!file.starts_with("sound-")) return -1;
    // For "sound-380.mp3" the digits start at 6 and end is 9, so "380" is read. A name with no
    // digits there, or too many for a long, fails in toWhole and gives -1.
    size_t end = file.find_first_not_of("0123456789", 6);
    long id = -1;
    if (!toWhole(file.substr(6, end == std::string::npos ? std::string::npos : end - 6), id))
        return -1;
    return id;
}

}  // namespace

namespace {

// Calls `each` with the steps of `text` in order, parsed one at a time; false at the first bad
// line (with "line N: ..." in `error`) or when `each` returns false.
bool forEachStep(const std::string& text, std::string& error,
                 const std::function<bool(const ScriptStep&)>& each) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the file.
        ++lineNo;
        // readScript opens the file in binary, so lines ending in CRLF keep their '\r', which
        // would otherwise reach the error text and the value of `set`.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        auto w = words(raw);
        if (w.empty() || w[0].starts_with("#")) continue;
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNo) + ": " + what + ": " + raw;
            return false;
        };
        ScriptStep s;
        s.line = lineNo;
        const std::string& cmd = w[0];
        if (cmd == "wait") {
            s.kind = ScriptStep::Kind::Wait;
            // Fractions are accepted, as in "wait 16.5"; only `frames` needs a whole number.
            if (w.size() != 2 || !toNumber(w[1], s.x) || s.x < 0)
                return fail("wait takes milliseconds");
        } else if (cmd == "frames") {
            s.kind = ScriptStep::Kind::Frames;
            if (w.size() != 2 || !toWhole(w[1], s.count) || s.count < 0)
                return fail("frames takes a whole number");
        } else if (cmd == "press" || cmd == "release" || cmd == "click") {
            s.kind = cmd == "press"     ? ScriptStep::Kind::Press
                     : cmd == "release" ? ScriptStep::Kind::Release
                                        : ScriptStep::Kind::Click;
            if (w.size() != 3 || !toNumber(w[1], s.x) || !toNumber(w[2], s.y))
                return fail(cmd + " takes a stage point X Y");
        } else if (cmd == "tap") {
            s.kind = ScriptStep::Kind::Tap;
            s.count = 1;
            if (w.size() < 2 || w.size() > 3)
                return fail("tap takes an actor type and an optional count");
            // Actor and scene names are kept as written and looked up when the step plays, since a
            // script can be checked before any game exists.
            s.name = w[1];
            if (w.size() == 3 && (!toWhole(w[2], s.count) || s.count < 1))
                return fail("tap's count is a whole number from 1");
        } else if (cmd == "goto") {
            s.kind = ScriptStep::Kind::Goto;
            if (w.size() != 2) return fail("goto takes a scene id or name");
            s.name = w[1];
        } else if (cmd == "set") {
            s.kind = ScriptStep::Kind::Set;
            if (w.size() < 3) return fail("set takes an attribute and a JSON value");
            s.name = w[1];
            if (s.name.starts_with("objMap.") && s.name.size() == 7)
                return fail("objMap. needs a key");
            // The value is the rest of the line, blanks inside it kept.
            size_t at = raw.find(w[1], raw.find("set") + 3) + w[1].size();
            // For "set t 1" the search starts after "set", at 3, and finds the attribute at 4
            // rather than the last letter of the command, so the value is " 1". The leading blank
            // is harmless in JSON.
            s.json = raw.substr(at);
            bool ok = false;
            // Parsed only to find a bad value early; the step keeps the text and is parsed again
            // when played.
            eng::valueFromJson(s.json, ok);
            if (!ok) return fail("not a JSON value");
        } else if (cmd == "dump") {
            s.kind = ScriptStep::Kind::Dump;
            if (w.size() > 2) return fail("dump takes an optional one-word label");
            if (w.size() == 2) s.name = w[1];
        } else if (cmd == "shot") {
            s.kind = ScriptStep::Kind::Shot;
            if (w.size() != 2) return fail("shot takes one file name");
            s.name = w[1];
        } else {
            return fail("unknown step '" + cmd + "'");
        }
        // On false, `error` is left as the callback set it, with no line number added here.
        if (!each(s)) return false;
    }
    return true;
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
    // Steps are appended without clearing the vector, and after a failure it still holds those
    // above the bad line.
    return forEachStep(text, error, [&](const ScriptStep& s) {
        steps.push_back(s);
        return true;
    });
}

// The engine, platform and stream are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(eng::Engine& engine, plat::HeadlessPlatform& platform, std::ostream& out,
                           StageWriter writeStage)
    : engine_(engine), platform_(platform), out_(out), writeStage_(std::move(writeStage)) {
    // A scripted run replays line for line, its failed saves included: they are written, and
    // their outcome traced, before each line.
    engine_.holdSaves();
}

void ScriptRunner::frame() {
    runFrame(engine_, platform_);
}

void ScriptRunner::queuePointer(bool down, double x, double y) {
    plat::InputEvent e;
    e.kind = down ? plat::InputKind::PointerDown : plat::InputKind::PointerUp;
    e.x = x;
    e.y = y;
    platform_.queue(e);
}

bool ScriptRunner::run(const std::vector<ScriptStep>& steps, std::string& error) {
    for (const ScriptStep& s : steps)
        if (!numberedStep(s, error)) return false;
    // A failed run returns before this, so the final line appears only when each step was carried
    // out.
    out_ << stateLine() << '\n' << std::flush;
    return true;
}

bool ScriptRunner::runText(const std::string& text, std::string& error) {
    // Parse errors already carry their line number from forEachStep and step errors get theirs
    // from numberedStep, so no message is numbered twice.
    if (!forEachStep(text, error, [&](const ScriptStep& s) { return numberedStep(s, error); }))
        return false;
    out_ << stateLine() << '\n' << std::flush;
    return true;
}

bool ScriptRunner::numberedStep(const ScriptStep& s, std::string& error) {
    if (step(s, error)) return true;
    error = "line " + std::to_string(s.line) + ": " + error;
    return false;
}

bool ScriptRunner::step(const ScriptStep& s, std::string& error) {
    using K = ScriptStep::Kind;
    switch (s.kind) {
        case K::Wait:
            // The step is in milliseconds and the clock in microseconds: "wait 100" at 2,000,000
            // aims for 2,100,000.
            runUntil(engine_, platform_, engine_.nowMicros() + eng::boundedMicros(s.x * 1000));
            return true;
        case K::Frames:
            for (long i = 0; i < s.count; ++i) frame();
            return true;
        case K::Press:
            queuePointer(true, s.x, s.y);
            return true;
        case K::Release:
            queuePointer(false, s.x, s.y);
            return true;
        case K::Click:
            queuePointer(true, s.x, s.y);
            frame();
            // The frame between lets the game see the press by itself. The release only waits in
            // the queue, so a `dump` straight after `click` shows the state before it; a `frames
            // 1` in between lets it take effect.
            queuePointer(false, s.x, s.y);
            return true;
        case K::Tap: {
            eng::Scene* scene = engine_.switcher().scene();
            std::vector<eng::ActorRef> found;
            int typeId = 0;
            // A number is taken as a type id and is not tried as a name. With no scene the list
            // stays empty and the step fails below.
            if (scene)
                found = toId(s.name, typeId) ? scene->actorsOfType(typeId)
                                             : scene->actorsOfType(s.name);
            // The size is tested first so that the index is in range. This relies on count being
            // at least 1, which the parser ensures: "tap coin 2" reads index 1.
            if (long(found.size()) < s.count || !found[size_t(s.count - 1)].live()) {
                error = "no live actor " + s.name + " number " + std::to_string(s.count) + " (" +
                        std::to_string(found.size()) + " live)";
                return false;
            }
            // The point is taken once, before the frame, because the actor may move or go away
            // during it; press and release then share one place.
            auto [x, y] = found[size_t(s.count - 1)]->hitCenter();
            queuePointer(true, x, y);
            frame();
            queuePointer(false, x, y);
            return true;
        }
        case K::Goto: {
            std::optional<int> id;
            int n = 0;
            if (toId(s.name, n)) {
                // A number missing from the scene table leaves id empty and ends in the same error
                // as an unknown name.
                if (engine_.sceneName(n)) id = n;
            } else {
                id = engine_.sceneId(s.name);
            }
            if (!id || !engine_.switcher().enterScene(*id)) {
                error = "no scene " + s.name + " in the scene table";
                return false;
            }
            return true;
        }
        case K::Set: {
            bool ok = false;
            // The parser has already accepted this same text, so `ok` is not tested again.
            eng::Value v = eng::valueFromJson(s.json, ok);
            if (s.name.starts_with("objMap.")) {
                // Taken by reference, so that creating the map below changes the game's own
                // attribute. A null objMap becomes an empty map, while any other kind is refused
                // rather than overwritten.
                eng::Value& map = engine_.game("objMap");
                if (map.isNull()) map = eng::Value::newMap();
                if (!map.isMap()) {
                    error = "objMap is not a map";
                    return false;
                }
                // Seven is the length of "objMap.", so "objMap.door" sets the key "door".
                map.map()->set(s.name.substr(7), v);
            } else {
                engine_.attributes().set(s.name, v);
            }
            return true;
        }
        case K::Dump:
            out_ << stateLine(s.name) << '\n' << std::flush;
            return true;
        case K::Shot:
            // The stage as the last frame left it, drawn as the window would show it.
            if (!writeStage_) {
                error = "cannot write the picture: this program draws no pictures";
                // This flag lets runScript return 1 for a picture that could not be written, where
                // other failed steps return 2.
                pictureFailed_ = true;
                return false;
            }
            if (!writeStage_(engine_.displayList(), s.name, error)) {
                error = "cannot write the picture: " + error;
                pictureFailed_ = true;
                return false;
            }
            return true;
    }
    return true;
}

std::string ScriptRunner::stateLine(const std::string& label) {
    // Has to come before the traces are read below, or the outcome of a pending save could miss
    // this line.
    engine_.waitForSaves();
    Json line;
    if (!label.empty()) line["label"] = label;
    // Integer division drops the fraction: 16,667 microseconds show as 16.
    line["time_ms"] = engine_.nowMicros() / 1000;
    eng::Scene* scene = engine_.switcher().scene();
    Json sceneJson;
    sceneJson["id"] = scene ? Json(scene->id()) : Json(nullptr);
    sceneJson["name"] = scene ? Json(scene->name()) : Json(nullptr);
    line["scene"] = sceneJson;

    // Appended in the attributes' own order: their names are distinct, so no key is looked up.
    Json attrs = Json::object();
    auto& entries = attrs.get_ref<Json::object_t&>();
    entries.reserve(engine_.attributes().all().size());
    for (const auto& [name, value] : engine_.attributes().all()) {
        // Through the save's own text, so the line shows what a save would hold (a value
        // inside itself or nested too deep as null, bytes that are not UTF-8 replaced).
        std::string text = eng::valueToJson(value);
        bool ok = false;
        eng::Value saved = eng::valueFromJson(text, ok);
        // If the text does not parse back, it is shown as a plain string, so the attribute still
        // appears.
        entries.emplace_back(name, ok ? dumpJson(saved) : Json(std::move(text)));
    }
    line["attributes"] = std::move(attrs);

    Json actors = Json::array();
    if (scene) {
        for (const eng::ActorRef& ref : scene->actors()) {
            const eng::Actor* a = ref.get();
            // A reference whose actor is gone gives null and is left out.
            if (!a) continue;
            Json j;
            j["type"] = a->typeId();
            j["name"] = a->typeName();
            j["x"] = number(a->x());
            j["y"] = number(a->y());
            j["width"] = number(a->width());
            j["height"] = number(a->height());
            j["animation"] = a->animation();
            j["opacity"] = a->opacity();
            j["layer"] = a->layerName();
            actors.push_back(j);
        }
    }
    line["actors"] = actors;

    Json sounds = Json::array();
    // The counter is a member, so the loop resumes where the previous line stopped. Events skipped
    // by `continue` are still counted as seen.
    for (; soundsSeen_ < platform_.sounds.size(); ++soundsSeen_) {
        const plat::SoundEvent& e = platform_.sounds[soundsSeen_];
        if (e.kind != plat::SoundEvent::Play && e.kind != plat::SoundEvent::Loop) continue;
        long id = soundId(e.path);
        // A sound without a readable id is shown by its path, so a reader must expect both numbers
        // and strings.
        sounds.push_back(id >= 0 ? Json(id) : Json(e.path));
    }
    line["sounds"] = sounds;

    Json urls = Json::array();
    for (; urlsSeen_ < platform_.urls.size(); ++urlsSeen_)
        urls.push_back(platform_.urls[urlsSeen_].url);
    line["urls"] = urls;

    Json trace = Json::array();
    for (; tracesSeen_ < platform_.traces.size(); ++tracesSeen_)
        trace.push_back(platform_.traces[tracesSeen_]);
    line["trace"] = trace;
    // What this line reported is not needed again.
    platform_.forgetRecord();
    // The counters are positions in the platform's lists, so they restart with them. If 3 stayed
    // after three reported sounds were dropped, the next three would be missed. When the whole
    // record is kept, the positions stay valid and must not be reset.
    if (!platform_.keepWholeRecord) soundsSeen_ = urlsSeen_ = tracesSeen_ = 0;
    // Names, paths and traces may hold bytes that are not UTF-8; the library's default would throw
    // on them, while `replace` still gives a line. The -1 asks for compact output, which is what
    // spaced expects.
    return spaced(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

namespace {
// The script file's text, checked whole, each step parsed given to `each`.
bool readScript(const std::string& path, std::string& text, std::string& error,
                const std::function<bool(const ScriptStep&)>& each) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    std::ostringstream whole;
    // The whole text is kept so that the run can play exactly what was checked, even if the file
    // changes meanwhile. An empty file gives an empty text, which is a valid script with no steps.
    whole << in.rdbuf();
    text = whole.str();
    if (!forEachStep(text, error, each)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
}  // namespace

bool loadScript(const std::string& path, std::vector<ScriptStep>& steps, std::string& error) {
    std::string text;
    return readScript(path, text, error, [&](const ScriptStep& s) {
        steps.push_back(s);
        return true;
    });
}

bool checkScript(const std::string& path, std::string& text, std::string& error) {
    return readScript(path, text, error, [](const ScriptStep&) { return true; });
}

int runScript(eng::Engine& engine, plat::HeadlessPlatform& platform, const std::string& scriptText,
              const std::string& scriptPath, const std::string& dumpPath, StageWriter writeStage) {
    std::string error;
    std::ofstream file;
    if (!dumpPath.empty()) {
        // An existing dump file is emptied here, before the first step, and so is lost even if the
        // run then fails.
        file.open(dumpPath, std::ios::binary | std::ios::trunc);
        if (!file) {
            std::cerr << "swingmere: cannot write " << dumpPath << '\n';
            return 1;
        }
    }
    std::ostream& out = dumpPath.empty() ? std::cout : file;
    ScriptRunner runner(engine, platform, out, std::move(writeStage));
    if (!runner.runText(scriptText, error)) {
        std::cerr << "swingmere: " << scriptPath << ": " << error << '\n';
        // The lines written before the failing step stay in the output.
        return runner.pictureFailed() ? 1 : 2;
    }
    // A stream keeps its error state, so a write that failed at an earlier line is still noticed
    // here. The lines are flushed as they are written, so a full disk shows up before this test.
    if (!out) {
        std::cerr << "swingmere: cannot write the script's output\n";
        return 1;
    }
    return 0;
}

}  // namespace app
