// Figures only a whole process shows, each from fresh processes, run in pairs against an anchor
// (the game's run, then the anchor's, in turn: the ratio of each pair, then their median), and
// printed beside its target:
//   - the window: process start to the splash's first present, and the same from the window's
//     opening (the first asset read follows it at once), against a bare SDL program doing the
//     same work (bare_window.cpp: reads, parse, the splash's decodes, upload, one present);
//   - headless: process start to the first frame (the game binary, a one-frame script), against
//     bare_headless.cpp (the same reads, parse and decodes);
//   - a still scene in the window (the menu, the hall): how much of a core the game's loop takes,
//     against the bare program presenting an unchanged frame at 65 Hz;
//   - the headless walkthrough, whole process, in frames a second, against another build of the
//     game playing its own walkthrough script (--anchor-binary SOURCE/BUILD/app/swingmere, its
//     script taken from SOURCE/tests/play/), and its peak resident memory;
//   - the peak resident memory of the same walkthrough drawn in the window.
// The window is whatever display the environment gives (scripts/bench.sh starts a virtual one),
// with SDL's own choice of renderer and audio driver, which the first lines name. The game's
// window runs here as the game binary runs it: this program links no SDL and loads the binary's
// SDL module, so its start pays what the game's does.
// Run: swingmere_process_bench [--pairs N] [--anchor-binary PATH]  (other modes are this
// program's own children)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/live_play.h"
#include "app/script_runner.h"
#include "app/window_module.h"
#include "engine/engine.h"
#include "frontend/new_game_table.h"
#include "platform/frame_clock.h"
#include "platform/headless/headless_platform.h"
#include "registry/my_assets.h"
#include "registry/resource_list.h"
#include "registry/settings.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kAssets = SWINGMERE_ASSET_ROOT;
const std::string kWalkthrough =
    std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/walkthrough.script";
constexpr int kMenu = 10, kHall = 102;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
            double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3);
}

std::string freshDataDir() {
    std::string pattern = (fs::temp_directory_path() / "swingmere-process-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

// ------------------------------------------------------------------ the game's window (children)

const plat::sdl::WindowEntry* sdlModule() {
    std::string error;
    auto* sdl = app::loadWindowModule(fs::path(SWINGMERE_BINARY).parent_path().string(), error);
    if (!sdl) std::cerr << "process bench: " << error << '\n';
    return sdl;
}

std::unique_ptr<plat::Platform> openWindow(const plat::sdl::WindowEntry& sdl,
                                           const std::string& dataDir) {
    std::string error;
    auto window = sdl.openWindow({kAssets, dataDir, "en"}, error);
    if (!window) std::cerr << "process bench: " << error << '\n';
    return window;
}

// Child: as the game binary opens its window, to the splash's first present; prints
// "presented MS", MS from the window's opening.
int windowStart() {
    auto* sdl = sdlModule();
    if (!sdl) return 3;
    auto window = openWindow(*sdl, freshDataDir());
    if (!window) return 3;
    const auto open = Clock::now();
    auto engine = registry::startGame(*window, registry::loadSettings(*window));
    engine->frame();
    window->present(engine->displayList());
    std::cout << "presented " << msSince(open) << std::endl;
    return engine->switcher().scene()->id() == registry::MyAssets::initSceneID ? 0 : 3;
}

// Child: a still scene played on the real clock for `seconds`; prints "cpu PERCENT" of a core.
int windowIdle(int scene, double seconds) {
    auto* sdl = sdlModule();
    if (!sdl) return 3;
    auto window = openWindow(*sdl, freshDataDir());
    if (!window) return 3;
    auto engine = registry::startGame(*window, registry::loadSettings(*window));
    frontend::writeNewGameTable(*engine);
    engine->attributes().set("LENGUAGE", "EN");
    engine->attributes().set("SELEZ", "z");
    if (!engine->switcher().enterScene(scene)) return 3;
    // The scene settles first: its opening tweens and the first textures are no still scene.
    std::atomic<bool> stop{false};
    auto until = [&](Clock::time_point end) {
        return [&, end] {
            sdl->pumpEvents(*window);
            return Clock::now() >= end;
        };
    };
    app::runLive(
        *engine, *window, stop, [] {}, until(Clock::now() + std::chrono::seconds(1)));
    const auto start = Clock::now();
    const double cpu0 = cpuMs();
    app::runLive(
        *engine, *window, stop, [] {},
        until(start + std::chrono::milliseconds(long(seconds * 1000))));
    std::cout << "cpu " << 100 * (cpuMs() - cpu0) / msSince(start) << std::endl;
    return 0;
}

// The recording platform a script needs, drawing every frame in the window and taking its
// pictures from the window's runtime, as the game in the window does.
class WindowScriptPlatform : public plat::RecordingPlatform {
  public:
    WindowScriptPlatform(plat::Platform& window, const std::string& dataDir)
        : RecordingPlatform(kAssets, dataDir), window_(window) {
        shareDecodedImages = false;
    }
    // Every fourth frame drawn, as the paced loop draws once per wake for up to four frames
    // due; the software renderer would otherwise take minutes over the walkthrough.
    void present(const plat::DisplayList& list) override {
        if (presents_++ % 4 == 0) window_.present(list);
    }
    plat::ImagePtr loadImage(const std::string& path) override { return window_.loadImage(path); }
    std::shared_ptr<const std::string> readImageFile(const std::string& path) override {
        return window_.readImageFile(path);
    }
    void readAhead(const std::vector<std::string>& paths) override { window_.readAhead(paths); }
    std::optional<std::string> readText(const std::string& path) override {
        if (recording) textsRead.push_back(path);
        return window_.readText(path);
    }
    plat::ImagePtr decodeImage(const std::shared_ptr<const std::string>& bytes) override {
        return window_.decodeImage(bytes);
    }
    bool decodesOnRead() const override { return window_.decodesOnRead(); }

  private:
    plat::Platform& window_;
    long presents_ = 0;
};

// Child: the walkthrough in the window, on SDL's software renderer.
int windowWalk() {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    auto* sdl = sdlModule();
    if (!sdl) return 3;
    std::string dataDir = freshDataDir();
    auto window = openWindow(*sdl, dataDir);
    if (!window) return 3;
    WindowScriptPlatform platform(*window, dataDir);
    std::string script, error;
    if (!app::checkScript(kWalkthrough, script, error)) {
        std::cerr << error << '\n';
        return 3;
    }
    auto engine = registry::startGame(platform);
    engine->seed(1);
    return app::runScript(*engine, platform, script, kWalkthrough, "/dev/null");
}

// ------------------------------------------------------------------ the parent

struct Child {
    int status = -1;
    double peakMiB = 0;
    double firstLineMs = 0;  // from the spawn to the first output
    double wallMs = 0;       // from the spawn to the end
    std::string out;
};

// Runs a program to its end; its peak resident memory from the kernel.
Child run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2];
    Child c;
    if (pipe(pipeFds) != 0) return c;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // the game's traces
    auto t = Clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return c;
    }
    char buf[256];
    ssize_t n;
    bool first = true;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) {
        if (first) c.firstLineMs = msSince(t);
        first = false;
        c.out.append(buf, size_t(n));
    }
    close(pipeFds[0]);
    struct rusage usage {};
    wait4(pid, &c.status, 0, &usage);
    c.wallMs = msSince(t);
    if (first) c.firstLineMs = c.wallMs;
    c.peakMiB = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return c;
}

bool ok(const Child& c, const char* what) {
    bool good = WIFEXITED(c.status) && WEXITSTATUS(c.status) == 0;
    if (!good) std::cerr << "process bench: " << what << " failed: " << c.out << '\n';
    return good;
}

// The number after `word` in a child's output; 0 when it is not there.
double figure(const Child& c, const std::string& word) {
    size_t at = c.out.find(word + " ");
    return at == std::string::npos ? 0 : std::atof(c.out.c_str() + at + word.size() + 1);
}

std::string selfPath() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).string();
}

// Game and anchor figures of the pairs, and each pair's ratio.
struct Pairs {
    std::vector<double> game, anchor, ratio;
    void add(double g, double a) {
        game.push_back(g);
        anchor.push_back(a);
        ratio.push_back(a > 0 ? g / a : 0);
    }
};

void row(const char* what, const Pairs& p, const char* unit, const std::string& target) {
    std::printf("| %-44s | %8.2f %-3s | %8.2f %-3s | %5.2f x | %s |\n", what, median(p.game), unit,
                median(p.anchor), unit, median(p.ratio), target.c_str());
}

// The work the bare programs do: every file the game's start-up reads, the resource data's
// parse, and the decodes of the pictures of its first frame.
std::string writeWorkList(const std::string& folder) {
    const std::string data = freshDataDir();
    plat::RecordingPlatform platform(kAssets, data);
    platform.shareDecodedImages = false;
    auto engine = registry::startGame(platform, registry::loadSettings(platform));
    engine->frame();
    std::set<const plat::Image*> shown;
    for (const auto& item : engine->displayList().items) {
        if (auto* img = std::get_if<plat::ImageItem>(&item.what)) shown.insert(img->image.get());
        if (auto* text = std::get_if<plat::TextItem>(&item.what)) shown.insert(text->image.get());
    }
    const std::string list = folder + "/work.list";
    std::ofstream out(list);
    for (const std::string& p : platform.textsRead) out << "R " << kAssets << "/" << p << '\n';
    for (const std::string& p : platform.imagesLoaded) out << "R " << kAssets << "/" << p << '\n';
    out << "J " << kAssets << "/assets/data/resources.json\n";
    const std::string folder1x = "assets/graphics/1x/";
    for (const registry::ResourceEntry& entry : registry::resourceList())
        for (const registry::ResourceFile& file : entry.files())
            if (!file.text && shown.count(engine->resourceMap().image(file.key).get()))
                out << "D " << kAssets << "/" << folder1x << file.name << '\n';
    std::cout << "work of the bare programs: " << platform.textsRead.size() << " texts and "
              << platform.imagesLoaded.size() << " pictures read, resources.json parsed, "
              << shown.size() << " pictures of the splash decoded\n";
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--window-start") return windowStart();
    if (mode == "--window-idle" && argc > 3)
        return windowIdle(std::atoi(argv[2]), std::atof(argv[3]));
    if (mode == "--window-walk") return windowWalk();

    int pairs = 7;
    std::string anchorBinary;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--pairs") pairs = std::max(1, std::atoi(argv[i + 1]));
        if (std::string(argv[i]) == "--anchor-binary") anchorBinary = argv[i + 1];
    }
    const std::string self = selfPath();
    const std::string work = freshDataDir();
    const std::string list = writeWorkList(work);
    const char* display = std::getenv("DISPLAY");
    if (!(display && *display) && !std::getenv("WAYLAND_DISPLAY")) {
        std::cout << "no display: the window runs on SDL's dummy video driver\n";
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    Child drivers = run({SWINGMERE_BARE_WINDOW, list});
    if (ok(drivers, "the bare window")) {
        size_t at = drivers.out.find("drivers ");
        std::cout << (at == std::string::npos ? "drivers unknown\n" : drivers.out.substr(at));
    }
    std::cout << pairs << " pairs each, the game's run first; medians\n\n";
    std::printf("| %-44s | %-12s | %-12s | %-7s | %s |\n", "what", "game", "anchor", "ratio",
                "target");
    std::printf("|---|---|---|---|---|\n");

    Pairs start, inProcess;
    for (int i = 0; i < pairs; ++i) {
        Child g = run({self, "--window-start"});
        Child a = run({SWINGMERE_BARE_WINDOW, list});
        if (!ok(g, "the game's window start") || !ok(a, "the bare window")) continue;
        start.add(g.firstLineMs, a.firstLineMs);
        inProcess.add(figure(g, "presented"), figure(a, "presented"));
    }
    row("window: process start to the splash's present", start, "ms", "<= 1.2 x");
    row("window: from its opening to the splash's present", inProcess, "ms", "<= 1.4 x");

    const std::string oneFrame = work + "/one-frame.script";
    std::ofstream(oneFrame) << "frames 1\ndump\n";
    Pairs headless;
    for (int i = 0; i < pairs; ++i) {
        Child g = run(
            {SWINGMERE_BINARY, "--headless", "--script", oneFrame, "--data-dir", freshDataDir()});
        Child a = run({SWINGMERE_BARE_HEADLESS, list});
        if (!ok(g, "the headless first frame") || !ok(a, "the bare headless start")) continue;
        headless.add(g.firstLineMs, a.firstLineMs);
    }
    row("headless: process start to the first frame", headless, "ms", "<= 1.2 x");

    for (auto [scene, name] : {std::pair{kMenu, "menu"}, std::pair{kHall, "hall"}}) {
        Pairs idle;
        for (int i = 0; i < pairs; ++i) {
            Child g = run({self, "--window-idle", std::to_string(scene), "2"});
            Child a = run({SWINGMERE_BARE_WINDOW, list, "idle", "2"});
            if (!ok(g, "the game's still scene") || !ok(a, "the bare loop")) continue;
            idle.add(figure(g, "cpu"), figure(a, "cpu"));
        }
        const std::string what = std::string("a still scene (") + name + "), share of a core";
        row(what.c_str(), idle, "%", "<= 1.2 x the bare loop");
    }

    // Frames a second of each build's own walkthrough script (an older build plays an older
    // episode), its frames read from the time of the last line it wrote.
    Pairs walk;
    std::vector<double> peaks;
    auto framesPerSecond = [&](const std::string& bin, const std::string& script, double* peak) {
        const std::string dump = work + "/walk.jsonl";
        Child c = run(
            {bin, "--headless", "--script", script, "--dump", dump, "--data-dir", freshDataDir()});
        if (!ok(c, "a headless walkthrough")) return 0.0;
        if (peak) *peak = c.peakMiB;
        std::ifstream in(dump);
        std::string line, last;
        while (std::getline(in, line))
            if (!line.empty()) last = line;
        const size_t at = last.find("\"time_ms\":");
        if (at == std::string::npos) return 0.0;
        const double ms = std::atof(last.c_str() + at + 10);
        return (std::floor(ms * plat::kFramesPerSecond / 1000) + 1) * 1000 / c.wallMs;
    };
    const fs::path anchorScript = fs::path(anchorBinary).parent_path().parent_path().parent_path() /
                                  "tests/play/walkthrough.script";
    for (int i = 0; i < pairs; ++i) {
        double peak = 0;
        const double g = framesPerSecond(SWINGMERE_BINARY, kWalkthrough, &peak);
        if (g > 0) peaks.push_back(peak);
        if (anchorBinary.empty()) continue;
        const double a = framesPerSecond(anchorBinary, anchorScript.string(), nullptr);
        if (g > 0 && a > 0) walk.add(g, a);
    }
    if (!walk.game.empty())
        std::printf("| %-44s | %8.0f f/s | %8.0f f/s | %5.2f x | >= 4.5 x the anchor build |\n",
                    "headless walkthrough, whole process", median(walk.game), median(walk.anchor),
                    median(walk.ratio));
    else
        std::printf("| headless walkthrough, whole process | (no --anchor-binary) |\n");
    const double peak = peaks.empty() ? 0 : *std::max_element(peaks.begin(), peaks.end());
    std::printf("| %-44s | %8.1f MiB | %12s | %7s | <= 25 MB (%.1f MiB) |\n",
                "headless walkthrough, peak resident memory", peak, "", "", 25e6 / 1048576.0);

    Child w = run({self, "--window-walk"});
    if (ok(w, "the window walkthrough"))
        std::printf(
            "| %-44s | %8.1f MiB | %12s | %7s | none this round (it was 2 x the "
            "headless walkthrough's, which now decodes no picture) |\n",
            "window walkthrough (software), peak memory", w.peakMiB, "", "");
    std::error_code ec;
    fs::remove_all(work, ec);
    return 0;
}
